/*
 * Expands templates that build on other templates or on parts into objects that stand alone.
 * Expander::Expand starts from an empty object and lays the definition over it; LayOver first lays
 * down whatever "use" names, which may call Expand again, and then the layer's own members,
 * components and children. Results are kept by definition, and a list of those underway serves
 * both to find circles and to decide what a name means. AddTemplates puts the results into the
 * bundle.
 */
#include "pack/Templates.h"

#include "engine/core/text/Strings.h"

#include <algorithm>

namespace Pack {

using Engine::DataError;
using Engine::Json;

namespace {

// The case of the first letter decides: "Image" would be a component, "name" a plain member.
bool IsComponent(std::string_view key)
{
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

std::string NameOf(const Json& object)
{
    const Json* name = object.Find("name");
    return name ? name->AsString() : std::string();
}

// Definitions are told apart by address, so both maps must outlive the Expander and stay
// unchanged.
class Expander {
public:
    Expander(const Definitions& templates, const Definitions& parts) : m_Templates(templates), m_Parts(parts) {}

    const Json& Expand(const Definition& definition)
    {
        if (const auto known = m_Expanded.find(&definition); known != m_Expanded.end())
            return known->second;
        // The list holds the chain now being expanded. If a uses b and b uses a, the second
        // request for a finds it here instead of recursing without end.
        if (std::ranges::count(m_Underway, &definition) > 0)
            throw DataError("\"" + definition.name + "\" uses itself");

        m_Underway.push_back(&definition);
        Json object = Json::Object();
        Engine::AtPlace(definition.place, [&] { LayOver(object, definition.value); });
        m_Underway.pop_back();
        // The reference stays good while further results are stored, as a std::map does not move
        // its elements.
        return m_Expanded[&definition] = std::move(object);
    }

private:
    // A template may be named like the part that it uses, and parts see only parts.
    const Definition& Find(const std::string& name) const
    {
        // The definition being expanded right now is the one whose "use" is looked up.
        const Definition* user = m_Underway.back();
        const auto userAsPart = m_Parts.find(Engine::ToLower(user->name));
        // Only the address tells a part from a template of the same name.
        const bool isUserPart = userAsPart != m_Parts.end() && &userAsPart->second == user;

        const auto own = m_Templates.find(Engine::ToLower(name));
        // A template "coin" that uses "coin" would find itself here, so it goes on to the part
        // "coin".
        if (!isUserPart && own != m_Templates.end() && &own->second != user)
            return own->second;
        if (const auto part = m_Parts.find(Engine::ToLower(name)); part != m_Parts.end())
            return part->second;
        throw DataError("there is no template \"" + name + "\" to use");
    }

    void LayOver(Json& object, const Json& layer)
    {
        // The used object goes down first, wherever "use" stands in the layer, so the layer's own
        // members win. Children come through here too and can have a "use" of their own.
        if (const Json* use = layer.Find("use"))
            LayOver(object, Expand(Find(use->AsString())));

        for (const auto& [key, value] : layer.AsObject()) {
            if (key == "children")
                LayChildrenOver(object, value.AsArray());
            else if (IsComponent(key))
                Engine::AtPlace(key, [&] { LayComponentOver(object, key, value); });
            else if (key != "use")
                object.Set(key, value);
        }
    }

    static void LayComponentOver(Json& object, const std::string& type, const Json& fields)
    {
        // Null takes an inherited component away. Otherwise fields are set one by one: {"x": 1,
        // "y": 2} under {"y": 5} gives {"x": 1, "y": 5}.
        if (fields.IsNull())
            RemoveMember(object, type);
        else if (Json* component = object.Find(type))
            for (const auto& [field, value] : fields.AsObject())
                component->Set(field, value);
        else
            object.Set(type, fields.AsObject());
    }

    void LayChildrenOver(Json& object, const Json::Array& layers)
    {
        if (!object.Find("children"))
            object.Set("children", Json::Array());
        Json::Array& children = object.Find("children")->AsArray();

        // Siblings may share a name: each inherited child takes one layer, and new ones take none.
        std::vector<std::string> unmatched;
        // This list runs parallel to the inherited children. Those added below go only to the end
        // of `children`, so the positions keep agreeing.
        std::ranges::transform(children, std::back_inserter(unmatched), NameOf);
        for (const Json& layer : layers) {
            const std::string name = NameOf(layer);
            // With two inherited children "star" and three layers "star", the first two layers
            // take one child each and the third adds a new one. A layer without a name adds a
            // child too.
            const auto match = name.empty() ? unmatched.end() : std::ranges::find(unmatched, name);
            Json& child =
                match == unmatched.end() ? children.emplace_back(Json::Object()) : children[match - unmatched.begin()];
            // The cleared name marks the child as taken, since an empty name is not searched for.
            if (match != unmatched.end())
                match->clear();
            Engine::AtPlace(name, [&] { LayOver(child, layer); });
        }
    }

    const Definitions& m_Templates;
    const Definitions& m_Parts;
    std::map<const Definition*, Json> m_Expanded;
    std::vector<const Definition*> m_Underway;
};

} // namespace

void AddTemplates(const Definitions& templates, const Definitions& parts, BundleDraft& bundle)
{
    // One Expander serves all the templates, so a part that many of them use is expanded once.
    Expander expander(templates, parts);
    for (const auto& [key, definition] : templates) {
        const Json& expanded = expander.Expand(definition);
        Engine::AtPlace(definition.place, [&] { bundle.AddJson(definition.name + ".template", expanded); });
    }
}

} // namespace Pack

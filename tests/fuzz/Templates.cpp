// The input's first byte chooses a kind of asset, and the rest is its entry in a bundle. It is loaded, put into the
// start scene, stepped, and drawn as far as the batches.

#include "engine/animation/Armature.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Font.h"
#include "engine/render/pipeline/DrawQueue.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/services/bundles/Bundle.h"
#include "fuzz/Fuzz.h"
#include "pack/Package.h"

using namespace Engine;

namespace {

// Limits the seeds only. Run takes an entry of any size.
constexpr std::size_t LargestSeed = 30'000;
// The others of a bundle's sprites differ only in their numbers.
constexpr std::size_t SpritesPerBundle = 2;

// How one kind of asset is found in a bundle and brought onto the screen. A template needs no
// `user`, since it can be shown itself.
struct Kind {
    std::string_view extension;
    // A template that shows the asset "fuzzed/asset".
    std::string_view user;
};

// The position in this list is the first byte of an input, so a new kind belongs at the end, or
// kept inputs change their kind. Run takes the byte modulo the number of kinds.
constexpr Kind Kinds[] = {
    {Template::Extension, {}},
    {Rig::Extension, R"({"name": "a", "Armature": {"rig": "fuzzed/asset"}})"},
    {Sprite::Extension, R"({"name": "a", "Image": {"sprite": "fuzzed/asset"}, "children": [
        {"name": "b", "Image": {"sprite": "fuzzed/asset", "fill": "Clockwise", "fillAmount": 0.6}},
        {"name": "c", "SpriteRenderer": {"sprite": "fuzzed/asset", "size": [3, 2]}}]})"},
    {Font::Extension, R"({"name": "a", "Text": {"font": "fuzzed/asset", "text": "AV g 甲虫"}, "children": [
        {"name": "b", "TextMesh": {"font": "fuzzed/asset", "text": "12"}}]})"},
    {Texture::Extension, R"({"name": "a", "RawImage": {"texture": "fuzzed/asset"}})"},
};

// One run serves many inputs, with every packaged bundle open for them to name.
Fuzz::Game& RunningGame()
{
    return Fuzz::LastingGame([](Fuzz::Game& game) {
        game.LoadSceneWithoutTables();
        // The map belongs to this loop alone, so the bytes can be moved out of it instead of
        // copied.
        for (auto& [path, bytes] : Fuzz::PackagedFiles(".vbund"))
            Bundle::FromMemory(std::move(bytes), path);
    });
}

std::vector<std::string> Seeds()
{
    RunningGame();
    std::vector<std::string> seeds;
    for (auto& [path, bytes] : Fuzz::PackagedFiles(".vbund")) {
        // Opened once more without a path, just to read its entries, and unloaded again below.
        const auto bundle = Bundle::FromMemory(std::move(bytes));
        for (char index = 0; const Kind& kind : Kinds) {
            auto names = bundle->AssetNames(kind.extension);
            if (kind.extension == Sprite::Extension && names.size() > SpritesPerBundle)
                names.resize(SpritesPerBundle);
            // An entry above the size limit and an asset named "Start" give no seed.
            for (const std::string& name : names)
                if (const auto entry = bundle->ReadEntry(name + std::string(kind.extension));
                    entry.size() <= LargestSeed && name != "Start")
                    seeds.push_back(index + entry);
            // Counts the kinds that this bundle lacks too, so that the byte keeps matching the
            // position in Kinds.
            ++index;
        }
        bundle->Unload();
    }
    return seeds;
}

// Lists the value and everything below it, parents before their children. The pointers hold only
// as long as the tree keeps its shape: after an erase or an insertion, some may point at values
// that have moved or gone.
void Collect(Json& value, std::vector<Json*>& all)
{
    all.push_back(&value);
    if (value.IsArray())
        for (Json& item : value.AsArray())
            Collect(item, all);
    if (value.IsObject())
        for (auto& [key, member] : value.AsObject())
            Collect(member, all);
}

// Makes a single change to one randomly picked value. Null and empty arrays or objects stay as
// they are unless `way` is 0, which puts a copy of another value there.
void Change(Json& root, Fuzz::Dice& dice)
{
    static constexpr double Numbers[] = {0, -1, 1, 0.5, 1e-7, 1e-38, 1000, 1e6, 2147483647, -2147483648., 3e38, -3e38};
    // Members of earlier inputs, through which a component or a field gets into an object that had none.
    static Json::Object met;
    // When this many are held, a new member takes the place of a random older one, so a long run
    // does not keep growing.
    constexpr std::size_t MostMet = 5000;

    std::vector<Json*> all;
    Collect(root, all);
    Json& value = *Fuzz::Pick(all, dice);
    const unsigned way = dice() % 8;
    if (way == 0) {
        // The explicit copy is needed because one of the two values may lie inside the other, and
        // a direct assignment could destroy its own source.
        value = Json(*Fuzz::Pick(all, dice));
    } else if (value.IsNumber()) {
        value = Fuzz::Pick(Numbers, dice);
    } else if (value.IsBool()) {
        value = !value.AsBool();
    } else if (value.IsString()) {
        static constexpr const char* Texts[] = {"", ".", "..", "../..", "fuzzed/asset", "<color=red>甲\n</color"};
        value = Fuzz::Pick(Texts, dice);
    } else if (value.IsArray() && !value.AsArray().empty()) {
        // `way` is 1 to 7 here, so three cases in seven remove an item and four add a copy of one.
        // The copy is made before the array grows, which may move its items.
        auto& items = value.AsArray();
        if (way < 4)
            items.erase(items.begin() + dice() % items.size());
        else
            items.push_back(Json(Fuzz::Pick(items, dice)));
    } else if (value.IsObject() && !value.AsObject().empty()) {
        // The member is remembered before anything is erased, so `met` holds at least one by the
        // time it is picked from. Two cases in seven remove a member, and five set one met here or
        // in an earlier input.
        auto& members = value.AsObject();
        (met.size() < MostMet ? met.emplace_back() : Fuzz::Pick(met, dice)) = Fuzz::Pick(members, dice);
        if (way < 3) {
            members.erase(members.begin() + dice() % members.size());
        } else {
            const auto& [key, member] = Fuzz::Pick(met, dice);
            value.Set(key, member);
        }
    }
}

// Works on the JSON behind the first byte and puts that byte back in front, so the kind does not
// change. An entry that is not JSON, such as a picture, gives an empty result.
std::string ChangeAValue(std::string_view input, Fuzz::Dice& dice)
{
    try {
        // The minimum keeps substr from throwing on an empty input.
        Json root = Json::Parse(input.substr(std::min<std::size_t>(1, input.size())));
        Change(root, dice);
        return input[0] + root.Dump();
    } catch (const DataError&) {
        return {};
    }
}

// Nothing is compared here: a finding is an exception or a crash while the frame runs or while a
// camera's list is filled.
void StepAndBatch()
{
    RunningGame().Step(2);
    DrawList list;
    for (const Camera* camera : Camera::All()) {
        list.Begin(camera->GetView(), 1);
        DrawQueue::Instance().Submit(camera, list);
    }
}

// Puts the template into the scene and runs it, once as it is and once for each animation if it
// has an armature.
void Show(const Template& shown)
{
    // A template whose root has a RectTransform goes below the scene's canvas, and any other
    // stands at the top of the scene.
    const bool isOnCanvas = shown.Root().GetComponent<RectTransform>();
    const Ref<SceneObject> object =
        Instantiate(shown.Root(), isOnCanvas ? SceneObject::Find("Canvas")->GetTransform() : nullptr);
    // A template may be switched off in its own data, and its components would then hardly be
    // exercised.
    object->SetActive(true);
    StepAndBatch();
    // The object may destroy itself in any frame.
    const Ref armature = object ? object->GetComponent<Armature>() : nullptr;
    if (const auto rig = armature ? armature->GetRig() : nullptr)
        for (const auto& animation : rig->Animations()) {
            // Checked again for each animation, since the step before may have destroyed the
            // armature.
            if (armature)
                armature->Play(animation.name);
            StepAndBatch();
        }
    // The step gives the object's removal a frame to run in before the caller unloads the bundle
    // that its assets came from.
    Destroy(object);
    RunningGame().Step();
}

void Run(std::string_view input)
{
    if (input.empty())
        return;
    // A blank picture that lies beside the asset in the bundle, for entries that name a page
    // "page0.png". It is encoded once for all inputs.
    static const std::string page = Picture::Filled(64, 64, {}).EncodePng();
    Fuzz::Game& game = RunningGame();
    const Kind& kind = Kinds[static_cast<unsigned char>(input[0]) % std::size(Kinds)];
    const std::string entry(input.substr(1));
    // The bundle's name and the entry's name together make "fuzzed/asset", which the templates in
    // Kinds refer to.
    const auto bundle =
        Bundle::FromMemory(Pack::Zip({{"asset" + std::string(kind.extension), entry}, {"page0.png", page}}), "fuzzed");

    std::shared_ptr<Template> shown;
    try {
        // A fuzzed template is loaded from the bundle itself. For the other kinds the template is
        // a good one, and only the asset that it names is fuzzed.
        shown = kind.user.empty() ? bundle->Load<Template>("asset") : Template::FromJson(Json::Parse(kind.user));
        // A picture is also decoded directly. `shown` is already set by then, so a picture that
        // cannot be decoded is still put on screen.
        if (kind.extension == Texture::Extension)
            Picture::Decode(entry);
    } catch (const DataError&) {
    }
    if (shown)
        Show(*shown);
    // Unloaded before the next input opens another bundle under the same name.
    bundle->Unload();
    // A component that lacks what it needs says so in the log.
    game.TakeErrors("");
}

} // namespace

const Fuzz::Target Fuzz::TheTarget{Seeds, Run, ChangeAValue};

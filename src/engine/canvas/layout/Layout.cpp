/*
 * Runs layouts again after a change. MarkDirty climbs to the topmost layout that the change can
 * reach and queues it; Flush runs each queued root for the width and then for the height. On each
 * axis, sizes are settled from the leaves up before children are arranged from the root down.
 * Widths come first because a height, such as that of wrapped text, can depend on them.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

namespace {

// Layouts that size one another could go on for ever; what is left waits for the next frame.
constexpr int MaxRounds = 8;

// While a root runs, runningRoot keeps changes inside its tree from queuing that same root again.
struct Work {
    std::vector<Ref<RectTransform>> dirtyRoots;
    const RectTransform* runningRoot = nullptr;
};

RunLocal<Work> s_Work;

bool ControlsLayout(const RectTransform* rect)
{
    return rect && rect->GetParts().controlsLayout && rect->IsActiveAndEnabled();
}

void CallControllers(RectTransform& rect, void (LayoutController::*step)(int), int axis)
{
    for (LayoutController* controller : rect.GetSceneObject()->GetComponents<LayoutController>())
        if (controller->IsActiveAndEnabled())
            (controller->*step)(axis);
}

void SizeFromInside(RectTransform& rect, int axis)
{
    // Only children with a controller are entered. A plain rectangle ends the tree, just as it
    // ends the climb in MarkDirty, so layouts below it are roots of their own.
    for (const Transform* child : rect.GetTransform()->Children())
        if (ControlsLayout(child->GetRectTransform()))
            SizeFromInside(*child->GetRectTransform(), axis);
    CallControllers(rect, &LayoutController::SizeSelf, axis);
}

void ArrangeFromOutside(RectTransform& rect, int axis)
{
    // The parent goes first, because arranging may resize the children that then arrange their
    // own.
    CallControllers(rect, &LayoutController::ArrangeChildren, axis);
    for (const Transform* child : rect.GetTransform()->Children())
        if (ControlsLayout(child->GetRectTransform()))
            ArrangeFromOutside(*child->GetRectTransform(), axis);
}

} // namespace

void Layout::MarkDirty(RectTransform& rect)
{
    RectTransform* root = &rect;
    while (ControlsLayout(root->ParentRect()))
        root = root->ParentRect();
    // Neither the rectangle nor its parent has a running controller, so no layout depends on it.
    if (!ControlsLayout(root))
        return;
    Work& work = *s_Work;
    if (root != work.runningRoot && std::ranges::count(work.dirtyRoots, root, &Ref<RectTransform>::Get) == 0)
        work.dirtyRoots.emplace_back(root);
}

void Layout::Flush()
{
    Work& work = *s_Work;
    for (int round = 0; round < MaxRounds && !work.dirtyRoots.empty(); ++round) {
        // The queue is emptied before the loop, so roots marked meanwhile wait for the next round
        // and do not disturb the iteration.
        for (const Ref<RectTransform>& root : std::exchange(work.dirtyRoots, {})) {
            // The root may have been turned off since it was queued.
            if (!ControlsLayout(root))
                continue;
            work.runningRoot = root;
            for (const int axis : {0, 1}) {
                SizeFromInside(*root, axis);
                ArrangeFromOutside(*root, axis);
            }
        }
        work.runningRoot = nullptr;
    }
}

float Layout::PreferredSize(RectTransform& rect, int axis)
{
    // A LayoutElement wins, then the first enabled controller with an opinion, then the graphic,
    // then the current size. Zero counts as an opinion; only a negative size passes the question
    // on.
    if (const auto* element = rect.GetComponent<LayoutElement>(); element && element->PreferredSize(axis) >= 0)
        return element->PreferredSize(axis);
    for (LayoutController* controller : rect.GetSceneObject()->GetComponents<LayoutController>())
        if (const float size = controller->Enabled() ? controller->PreferredSize(axis) : -1; size >= 0)
            return size;
    if (Graphic* graphic = rect.GetParts().graphic)
        return axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    return rect.Size()[axis];
}

void LayoutController::OnAdded()
{
    CanvasBehaviour::OnAdded();
    // Without this flag the tree walks and MarkDirty would pass the rectangle by.
    m_RectTransform->GetParts().controlsLayout = true;
}

void LayoutController::OnEnable()
{
    Layout::MarkDirty(*m_RectTransform);
}

void LayoutElement::DescribeFields(FieldList& fields)
{
    fields("ignoreLayout", m_IgnoreLayout)("preferredSize", m_PreferredSize);
}

void ContentSizeFitter::SetFit(bool horizontal, bool vertical)
{
    m_Horizontal = horizontal;
    m_Vertical = vertical;
    Layout::MarkDirty(*m_RectTransform);
}

void ContentSizeFitter::SizeSelf(int axis)
{
    if (axis == 0 ? m_Horizontal : m_Vertical) {
        Vector2 size = m_RectTransform->Size();
        // Only this axis changes; the other one waits for its own pass.
        size[axis] = Layout::PreferredSize(*m_RectTransform, axis);
        m_RectTransform->SetSize(size);
    }
}

void ContentSizeFitter::DescribeFields(FieldList& fields)
{
    fields("horizontal", m_Horizontal)("vertical", m_Vertical);
}

} // namespace Engine

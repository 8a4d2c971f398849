/*
 * Ties the path editor together: the line through the control points, the coordinate fields, the
 * path list and the preview model. Input arrives through the widget events and through messages,
 * while the frame methods redraw the path and refresh the fields. `CurSelectPoint` is shared with
 * the camera script, which compares and deselects through it. `Awake` has to run before `Instance`
 * is used, and `Start` before a line is drawn, because it gives the line its number of points.
 */
#include "demo/editor/FishPathZemp.h"

#include "demo/editor/FishCon.h"
#include "demo/editor/Positions.h"
#include "engine/Runtime.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/Fields.h"
#include "world/paths/Bezier.h"

namespace {

constexpr int EditingView = 1;
constexpr int PreviewView = 2;
constexpr Vector3 ParkedPoint{0, 0, 44};
constexpr int DefaultSamples = 50;
constexpr float SamplesAtSliderEnd = 100;
// In the order x, y, z, because `OnInputAxes` takes a name's place here as the index of the
// coordinate.
constexpr std::array<std::string_view, 3> AxisFieldNames{"IFX", "IFY", "IFZ"};

Engine::RunLocal<Engine::Ref<FishPathZemp>> s_Instance;

} // namespace

FishPathZemp& FishPathZemp::Instance()
{
    return **s_Instance;
}

void FishPathZemp::Awake()
{
    // `AddOneItem` puts its rows under this object, so none can be added earlier.
    lRContent = LRight->Find("Viewport/Content");
    *s_Instance = this;
}

void FishPathZemp::Start()
{
    // A line set on the component wins; the main camera's own is only the fallback.
    if (!LineMag)
        LineMag = MainCamera->GetComponent<Engine::LineRenderer>();
    LineMag->SetSortingOrder(layerOrder);
    // Counted once, here. `MakeCurveLine` and the size of the line both rest on it, so a change in
    // the number of control points needs a new count. Three curves of 50 samples take 150 points.
    curveNum = CalcCurveCount(PositionsOf(BezierPoints));
    LineMag->SetPositionCount(SegNum * curveNum);
    ToyFish->SetActive(false);

    // `field` is captured by value, because the loop variable is gone by the time the event comes.
    for (Engine::InputField* field : AxisFields())
        m_Connections +=
            field->onEndEdit.Connect([this, field](const auto&) { OnInputAxes(*field->GetSceneObject()); });
    m_Connections += FlowSlider->onValueChanged.Connect([this](float) { OnChangeFlow(); });
}

void FishPathZemp::Update()
{
    // Without a path the line keeps the points that it was last given.
    if (curPathPoints)
        MakeCurveLine2(*curPathPoints, SegNum);
}

void FishPathZemp::MakeCurveLine()
{
    if (!CurveLineSwitch)
        return;
    const std::vector<Vector3> points = PositionsOf(BezierPoints);
    for (int curve = 0; curve < curveNum; ++curve) {
        // Steps begin at 1, so with 50 samples `t` runs from 0.02 to 1 and the start of a curve is
        // not sampled. Curve 0 fills the places 0 to 49, and curve 1 the places 50 to 99.
        for (int step = 1; step <= SegNum; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(SegNum);
            LineMag->SetPosition(curve * SegNum + step - 1, Bezier::CalcChainPoint(points, curve, t));
        }
    }
}

void FishPathZemp::MakeCurveLine2(std::span<const Vector3> ctrlPoints, int smoothCount)
{
    for (int i = 0; i < CalcMovePointCount(ctrlPoints, smoothCount); ++i)
        LineMag->SetPosition(i, CalcMovePoint(ctrlPoints, i, smoothCount));
}

Vector3 FishPathZemp::CalcMovePoint(std::span<const Vector3> ctrlPoints, int index, int smoothCount)
{
    return Bezier::CalcMovePoint(ctrlPoints, index, smoothCount);
}

int FishPathZemp::CalcCurveCount(std::span<const Vector3> ctrlPoints)
{
    return Bezier::CalcCurveCount(ctrlPoints);
}

int FishPathZemp::CalcMovePointCount(std::span<const Vector3> ctrlPoints, int smoothCount)
{
    return Bezier::CalcMovePointCount(ctrlPoints, smoothCount);
}

void FishPathZemp::MakePoint()
{
    // Goes through the existing objects, not the path: points that the path does not need are
    // parked and hidden, and a path with more points than objects shows only its first ones.
    for (std::size_t i = 0; i < BezierPoints.size(); ++i) {
        const bool isOnPath = curPathPoints && i < curPathPoints->size();
        BezierPoints[i]->SetPosition(isOnPath ? (*curPathPoints)[i] : ParkedPoint);
        BezierPoints[i]->GetSceneObject()->SetActive(isOnPath);
    }
    // Turns a number of samples into a share of the slider: 50 of 100 puts it at 0.5.
    FlowSlider->SetValue(static_cast<float>(curPathPoints ? SegNum : DefaultSamples) / SamplesAtSliderEnd);
    FlowSlider->GetSceneObject()->SetActive(curPathPoints.has_value());
}

void FishPathZemp::MakePointAxes()
{
    for (int axis = 0; Engine::InputField * field : AxisFields()) {
        // What is being typed stays.
        if (!field->IsFocused())
            field->SetText(CurSelectPoint ? Engine::Format("{0}", CurSelectPoint->GetTransform()->Position()[axis])
                                          : "");
        // Outside the condition, so that a field that is skipped while focused does not shift the
        // coordinates of the next ones.
        ++axis;
    }
}

void FishPathZemp::OnInputAxes(Engine::SceneObject& input)
{
    // Text that is no whole number leaves the point where it is, and `MakePointAxes` puts the old
    // coordinate back once the field has lost the focus.
    const auto number = Engine::ParseInt(input.GetComponent<Engine::InputField>()->GetText());
    const auto name = std::ranges::find(AxisFieldNames, input.Name());
    if (!CurSelectPoint || !number || name == AxisFieldNames.end())
        return;
    Vector3 position = CurSelectPoint->GetTransform()->Position();
    // "IFY" stands at place 1 and so changes y. The other two coordinates keep the values just
    // read.
    position[static_cast<int>(name - AxisFieldNames.begin())] = static_cast<float>(*number);
    CurSelectPoint->GetTransform()->SetPosition(position);
}

void FishPathZemp::SwitchSubline()
{
    SublineSwitch = !SublineSwitch;
    // The caption names what the next press will do, not the present state.
    TSubline->SetText(SublineSwitch ? "隐藏辅助线" : "开启辅助线");
    subline->SetActive(SublineSwitch);
}

void FishPathZemp::SwitchCamera()
{
    // The view starts as the editing one, so the first call goes to the preview and the next one
    // back. Exactly one of the two cameras is active afterwards.
    const bool isEditing = CameraSwitch != EditingView;
    CameraSwitch = isEditing ? EditingView : PreviewView;
    MainCamera->SetActive(isEditing);
    DisplayCamera->SetActive(!isEditing);
    TCamera->SetText(isEditing ? "捕鱼视角" : "调整视角");
    subline->SetActive(SublineSwitch);
}

void FishPathZemp::PlayFishMove()
{
    ToyFishSwitch = !ToyFishSwitch;
    ToyFish->SetActive(ToyFishSwitch);
    TFishMove->SetText(ToyFishSwitch ? "停止" : "播放");
    // Hands over the positions as they are now, so a point that is moved during the preview counts
    // only from the next start. Stopping just hides the model.
    if (ToyFishSwitch)
        ToyFish->GetComponent<FishCon>()->MakeFishMove(PositionsOf(BezierPoints), MoveSpeed, SegNum);
}

void FishPathZemp::SaveAndExit()
{
    Engine::Application::Quit();
}

Engine::SceneObject* FishPathZemp::AddOneItem(const std::string& name, const std::string& content)
{
    Engine::SceneObject* item = Engine::Instantiate(*LRightItem, lRContent);
    // The name doubles as the path's id, which the handler below parses.
    item->SetName(name);
    item->GetTransform()->Find("Label")->GetComponent<Engine::Text>()->SetText(content);
    // The copy is switched on explicitly, so the template itself can stay hidden in the list.
    item->SetActive(true);

    auto* toggle = item->GetComponent<Engine::Toggle>();
    toggle->SetGroup(lRContent->GetComponent<Engine::ToggleGroup>());
    // The id is parsed once, when the row is made, and a name that is no number gives a row that
    // does not react. Being switched off is ignored, so a change of row within the group is
    // handled once, for the new row.
    m_Connections += toggle->onValueChanged.Connect([this, id = Engine::ParseInt(name)](bool isOn) {
        if (isOn && id)
            ShowPathPoints(*id);
    });
    return item;
}

void FishPathZemp::ReceiveMessage(std::string_view name, const std::string& /*argument*/)
{
    // These names have to match what the buttons send; any other message is ignored.
    if (name == "SwitchSubline")
        SwitchSubline();
    else if (name == "SwitchCamera")
        SwitchCamera();
    else if (name == "PlayFishMove")
        PlayFishMove();
    else if (name == "SaveAndExit")
        SaveAndExit();
}

void FishPathZemp::DescribeFields(Engine::FieldList& fields)
{
    // `lRContent` is not listed, because `Awake` looks it up from `LRight`.
    fields("subline", subline)("TSubline", TSubline);
    fields("MainCamera", MainCamera)("DisplayCamera", DisplayCamera)("TCamera", TCamera);
    fields("MoveSpeed", MoveSpeed)("SegNum", SegNum)("BezierPoints", BezierPoints);
    fields("LineMag", LineMag)("layerOrder", layerOrder)("CurveLineSwitch", CurveLineSwitch);
    fields("ToyFish", ToyFish)("TFishMove", TFishMove)("IFX", IFX)("IFY", IFY)("IFZ", IFZ);
    fields("LRight", LRight)("LRightItem", LRightItem)("FlowSlider", FlowSlider);
}

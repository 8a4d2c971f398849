#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/render/renderers/LineRenderer.h"

#include <optional>
#include <span>

// The path editor: it draws the curves through the control points, shows the selected one's coordinates and runs the
// preview. Its buttons send it the names of its operations as messages.
class FishPathZemp : public Engine::Behaviour {
public:
    // Throws when the scene has none.
    static FishPathZemp& Instance();

    // The line through `BezierPoints` as they stand, and through a given chain.
    void MakeCurveLine();
    void MakeCurveLine2(std::span<const Vector3> ctrlPoints, int smoothCount);
    static Vector3 CalcMovePoint(std::span<const Vector3> ctrlPoints, int index, int smoothCount);
    static int CalcCurveCount(std::span<const Vector3> ctrlPoints);
    static int CalcMovePointCount(std::span<const Vector3> ctrlPoints, int smoothCount);

    // Puts the control points on `curPathPoints`, or away when there is no such path.
    void MakePoint();
    void MakePointAxes();
    // Takes a whole number from the field "IFX", "IFY" or "IFZ" for that coordinate of the selected point.
    void OnInputAxes(Engine::SceneObject& input);

    void SwitchSubline();
    void SwitchCamera();
    void PlayFishMove();
    void SaveAndExit();
    // A row of the path list; its name is the path's id.
    Engine::SceneObject* AddOneItem(const std::string& name, const std::string& content);

    // Paths are not stored anywhere.
    void ShowLRightData() {}
    void ShowPathPoints(int /*id*/) {}
    void AddOnePath() {}
    void DelOnePath() {}
    void SaveOnePath() {}
    void SavePath() {}
    void OnChangeFlow() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { MakePointAxes(); }
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
    void DescribeFields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::SceneObject> CurSelectPoint;
    std::vector<Engine::Ref<Engine::Transform>> BezierPoints;
    std::optional<std::vector<Vector3>> curPathPoints;
    int curPathId = 0;
    float MoveSpeed = 10;
    int SegNum = 50; // samples a curve
    bool CurveLineSwitch = true;

private:
    std::array<Engine::InputField*, 3> AxisFields() const { return {IFX, IFY, IFZ}; }

    Engine::Ref<Engine::SceneObject> subline;
    Engine::Ref<Engine::Text> TSubline;
    bool SublineSwitch = true;

    Engine::Ref<Engine::SceneObject> MainCamera;
    Engine::Ref<Engine::SceneObject> DisplayCamera;
    Engine::Ref<Engine::Text> TCamera;
    int CameraSwitch = 1;

    Engine::Ref<Engine::LineRenderer> LineMag;
    int layerOrder = 0;
    int curveNum = 0;

    Engine::Ref<Engine::SceneObject> ToyFish;
    Engine::Ref<Engine::Text> TFishMove;
    bool ToyFishSwitch = false;

    Engine::Ref<Engine::InputField> IFX;
    Engine::Ref<Engine::InputField> IFY;
    Engine::Ref<Engine::InputField> IFZ;
    Engine::Ref<Engine::Transform> LRight;
    Engine::Ref<Engine::SceneObject> LRightItem;
    Engine::Ref<Engine::Transform> lRContent;
    Engine::Ref<Engine::Scrollbar> FlowSlider;
    Engine::Connections m_Connections;
};

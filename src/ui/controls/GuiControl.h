#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/Event.h"
#include "ui/controls/CDisposable.h"
#include "ui/controls/ControlBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Gui {

// The game's handle on one interface element, its window. Made by `Create<T>` or `CreateWindow<T>` from a public
// constructor that takes the transform, and alive for as long as the element is.
//
//     Shop::Shop(Engine::Transform* t) : GuiControl(t), m_Buy(Create<GuiButton>("buy"))
//     {
//         m_Buy->FireOnClick([this] { Buy(); });              // its own parts die with it: `this` is safe
//         Listen(player.onMoneyChanged, [this](auto&&...) { Refresh(); });          // ends with the window
//         scheduler.Schedule(Guard([this] { Close(); }), ...);                      // skipped once it is gone
//     }
//
// Others keep a control as an `Engine::Ref` (which, unlike `weak_from_this`, works inside a constructor too).
class GuiControl : public Engine::Object, public Core::CDisposable, public std::enable_shared_from_this<GuiControl> {
public:
    Engine::Event<Engine::PointerEvent&> onPointerDown;
    Engine::Event<Engine::PointerEvent&> onPointerUp;

    explicit GuiControl(Engine::Transform* window);

    template <class T>
    static std::shared_ptr<T> CreateWindow(Engine::Transform* window)
    {
        auto control = std::make_shared<T>(window);
        static_cast<GuiControl&>(*control).JoinWindow();
        return control;
    }

    // Wraps an element as a part of this control.
    template <class T>
    std::shared_ptr<T> Create(Engine::Transform* window)
    {
        auto control = CreateWindow<T>(window);
        static_cast<GuiControl&>(*control).SetParent(this);
        return control;
    }

    // A path that leads nowhere throws, except that a plain GuiControl is then made without a window.
    template <class T>
    std::shared_ptr<T> Create(std::string_view path)
    {
        return Create<T>(std::is_same_v<T, GuiControl> ? FindChild(path) : RequireChild(path));
    }

    Engine::Transform* FindChild(std::string_view path) const { return m_Window->Find(path); }

    // Null once it has been destroyed.
    Engine::Transform* Window() const { return m_IsDestroyed ? nullptr : m_Window.Get(); }
    Engine::RectTransform* MainWindow() const { return Engine::RectTransform::Of(Window()); }
    Engine::Transform* ParentWindow() const { return m_Window->Parent(); }
    ControlBehaviour* CtrlBehavious() const { return m_ControlBehaviour; }

    const std::string& Name() const { return m_Window->Name(); }
    void SetName(std::string name) { GetSceneObject().SetName(std::move(name)); }
    const std::string& Value() const { return m_Value; }
    void SetValue(std::string value) { m_Value = std::move(value); }

    // The control that created it; set once its constructor has returned.
    GuiControl* GetParent() const { return m_Parent; }
    // Throws when the parent is of another class.
    template <class T>
    T* GetParent() const
    {
        return m_Parent ? &dynamic_cast<T&>(*m_Parent) : nullptr;
    }
    void SetParent(GuiControl* parent) { m_Parent = parent; }
    // The control of the parent element, whoever created it.
    GuiControl* GetParentControl() const;
    void SetParent(Engine::Transform* parent, bool worldPositionStays);

    int GetSiblingIndex() const { return m_Window->GetSiblingIndex(); }
    void SetSiblingIndex(int index) { m_Window->SetSiblingIndex(index); }
    void SetAsFirstSibling() { m_Window->SetAsFirstSibling(); }
    void SetAsLastSibling() { m_Window->SetAsLastSibling(); }

    Engine::Component* GetComponent(std::string_view typeName) const;
    // Null for a name that no component type has.
    Engine::Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const
    {
        return GetSceneObject().GetComponent<T>();
    }

    template <class T>
    T* AddComponent()
    {
        return GetSceneObject().AddComponent<T>();
    }

    template <class T>
    void RemoveComponent()
    {
        if (T* component = GetComponent<T>())
            Engine::Destroy(component);
    }

    virtual void SetRaycastTarget(bool /*isTarget*/) {}
    virtual bool GetRaycastTarget() const { return false; }
    void CallOnPointerDown(Engine::PointerEvent& event);
    void CallOnPointerUp(Engine::PointerEvent& event);

    // The window goes at the end of the frame.
    virtual void Destroy();
    // The window's own active flag; false once it has been destroyed.
    virtual bool Visible() const;
    virtual void SetVisible(bool visible);
    // Whether its widget takes input; true when it has none.
    bool Enable() const;
    void SetEnable(bool enable);

    Vector2 Size() const { return RequireRect().SizeDelta(); }
    void SetSize(Vector2 size) { RequireRect().SetSizeDelta(size); }
    Vector3 Pos() const { return m_Window->Position(); }
    void SetPos(Vector3 position);
    Vector3 LPos() const { return m_Window->LocalPosition(); }
    void SetLPos(Vector3 position) { m_Window->SetLocalPosition(position); }
    Quaternion LRotation() const { return m_Window->LocalRotation(); }
    void SetLRotation(Quaternion rotation) { m_Window->SetLocalRotation(rotation); }
    Vector3 LScale() const { return m_Window->LocalScale(); }
    void SetLScale(Vector3 scale) { m_Window->SetLocalScale(scale); }
    Vector2 AnchoredPos() const { return RequireRect().AnchoredPosition(); }
    void SetAnchoredPos(Vector2 position) { RequireRect().SetAnchoredPosition(position); }
    // The world position in canvas units.
    Vector2 UIPos() const;
    void SetUIPos(Vector2 position);

    // In canvas units, for an unscaled element with a centred pivot.
    float GetLeft() const { return UIPos().x - Size().x / 2; }
    float GetRight() const { return UIPos().x + Size().x / 2; }
    float GetTop() const { return UIPos().y + Size().y / 2; }
    float GetBottom() const { return UIPos().y - Size().y / 2; }

    // Both turn the window's up axis.
    void LookAt(Vector3 position);
    void SetDirection(Vector3 direction) { m_Window->SetUp(direction); }

    // Routines end when the window is hidden or destroyed.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    void StopRoutine(const Engine::RoutineHandle& routine) { routine.Stop(); }
    // Between two sets of Euler angles.
    Engine::RoutineHandle StartRotation(Vector3 start, Vector3 end, float seconds,
                                        std::function<void(GuiControl*)> onDone, float delay = 0);

    // Subscribes until the window is gone.
    template <class... Args>
    void Listen(Engine::Event<Args...>& event, typename Engine::Event<Args...>::Handler handler)
    {
        m_Connections += event.Connect(std::move(handler));
    }

    // A callback for something that may outlive this control: it does nothing once the window has been destroyed.
    template <class Function>
    auto Guard(Function function)
    {
        return [self = Engine::Ref<GuiControl>(this), function = std::move(function)](auto&&... args) mutable {
            if (self && self->Window())
                function(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    virtual void OnPointerDown(Engine::PointerEvent&) {}
    virtual void OnPointerUp(Engine::PointerEvent&) {}
    virtual void OnStart(ControlBehaviour*) {}
    virtual void OnUpdate(ControlBehaviour*) {}
    // Not called for a window that was never active.
    virtual void OnDestroy(ControlBehaviour*) {}
    // The last moment at which the game is whole.
    virtual void OnApplicationQuit() {}
    // After `SetPos`, `SetVisible` and `SetEnable`, also when nothing changed.
    virtual void OnPosition(Vector3 /*position*/) {}
    virtual void OnShow(bool /*isShown*/) {}
    virtual void OnEnable(bool /*isEnabled*/) {}

    // The element is gone: forgets every stored callback, and with them whatever they hold.
    virtual void DropCallbacks();

    Engine::SceneObject& GetSceneObject() const { return *m_Window->GetSceneObject(); }

    Engine::Connections m_Connections;

private:
    friend class ControlBehaviour;

    void JoinWindow();
    Engine::Transform* RequireChild(std::string_view path) const;
    Engine::RectTransform& RequireRect() const { return *Engine::RectTransform::Require(GetSceneObject()); }
    static Engine::Routine Rotate(Engine::Ref<GuiControl> self, Vector3 start, Vector3 end, float seconds,
                                  std::function<void(GuiControl*)> onDone, float delay);

    // Outlasts `Destroy`, so that a handler which closes its own screen can run to its end.
    Engine::Ref<Engine::Transform> m_Window;
    std::string m_Value;
    Engine::Ref<ControlBehaviour> m_ControlBehaviour;
    Engine::Ref<GuiControl> m_Parent;
    bool m_IsDestroyed = false;
};

} // namespace Gui

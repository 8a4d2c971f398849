#pragma once

#include "engine/scene/SceneObject.h"
#include "world/frames/SpriteClip.h"

namespace Client {

// Plays a sprite clip in game time.
class FrameAnimation : public Engine::Behaviour {
public:
    using EndCallback = std::function<void(FrameAnimation&)>;

    // A negative `maxLoop` is for ever, 0 the clip's own count. Without a clip the current one goes on.
    void Play(std::shared_ptr<SpriteClip> clip, int maxLoop, float speed, EndCallback onPlayEnd);
    void Play(const std::string& clipName, int maxLoop, float speed, EndCallback onPlayEnd);
    // The clock runs on during a pause.
    void Play() { m_IsPause = false; }
    void Pause() { m_IsPause = true; }
    // Pauses on that frame of the clip.
    virtual void SetClip(const std::string& clipName, int index);
    virtual void SetSprite(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual Engine::Bounds GetBounds() const = 0;

    bool HasAnimation(const std::string& clipName) const;
    bool IsPause() const { return m_IsPause; }
    int FrameCount() const { return m_Clip ? static_cast<int>(m_Clip->Frame.size()) : 0; }
    float FrameInterval() const { return m_FrameInterval; }
    bool UpdateNativeSize() const { return m_IsUpdateNativeSize; }
    void SetUpdateNativeSize(bool update) { m_IsUpdateNativeSize = update; }

    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    std::shared_ptr<SpriteClip> m_Clip;
    int m_CurLoop = 0;
    int m_MaxLoop = 0;
    double m_StartTime = 0;
    EndCallback m_OnPlayEnd;
    float m_FrameInterval = 0;
    bool m_IsUpdateNativeSize = false;
    bool m_IsPause = false;
};

} // namespace Client

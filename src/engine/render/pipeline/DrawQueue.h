#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
class Drawable;

// The running drawables.
class DrawQueue {
public:
    static DrawQueue& Instance();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    // Draws what the camera sees, or the overlay for null, in order into a list that has begun with its view.
    void Submit(const Camera* camera, DrawList& list);

private:
    struct Entry {
        std::uint64_t key;
        Drawable* drawable;
    };

    void RestoreCreationOrder();
    void SortEntries();

    std::vector<Drawable*> m_Drawables;
    bool m_IsInCreationOrder = true;
    std::vector<Entry> m_Entries;
    std::vector<Entry> m_Spare;
};

} // namespace Engine

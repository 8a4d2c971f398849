/*
 * Declares the sound row, which callers can play by kind without knowing its id.
 */
#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// A sound. `Name` is its clip.
class AudioReference : public CReferenceManager<AudioReference> {
public:
    // LoadText puts this name into its error messages.
    static constexpr std::string_view FileName = "sound.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static const AudioReference* FindAR(AudioKind kind);
    static void PlaySound(AudioKind kind);

    AudioKind Kind{};
    float Volume = 0;
};

} // namespace Client

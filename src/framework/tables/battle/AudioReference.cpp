/*
 * Reads a sound's kind and volume after the base columns, and plays sounds by kind. The first row
 * of that kind in table order is used; without one, nothing is played.
 */
#include "framework/tables/battle/AudioReference.h"

#include "framework/SoundManager.h"

namespace Client {

void AudioReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    Kind = ar.ReadEnum<AudioKind>();
    Volume = ar.ReadFloat();
}

const AudioReference* AudioReference::FindAR(AudioKind kind)
{
    return Find([&](const AudioReference& row) { return row.Kind == kind; });
}

void AudioReference::PlaySound(AudioKind kind)
{
    if (const auto* row = FindAR(kind))
        Framework::SoundManager::Instance().PlaySound(row->Name, row->Volume);
}

} // namespace Client

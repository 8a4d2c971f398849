#pragma once

#include <functional>
#include <string>

// Copies the package's files into the data folder, one a frame.
namespace Framework::ExtractFile {

// The list goes in last, so a folder that holds it is complete. A listed file that the package lacks is logged and
// left out; when a file cannot be written the start fails, and the next one copies again. The copy notes what it
// wrote, so that the next start need not read it all again.
void StartExtractResource(std::string userToken, std::function<void()> onEnd);
// For a folder that is complete: puts back from the package the listed files that have since been lost, damaged or
// made unreadable. Only the files whose size or time has changed since the last check are hashed. A file that the
// package lacks as well ends the start. Where the package is plain files, `onEnd` is called before this returns.
void StartRepairResource(std::function<void()> onEnd);

void SendExtractMessage(const std::string& notiName, std::string message, std::string userToken);
// Creates the folder that a file is to lie in.
void MakeDir(const std::string& path);

} // namespace Framework::ExtractFile

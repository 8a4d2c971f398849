/*
 * Loads, caches and uploads the player's avatar. CacheIcon copies the picked picture over the
 * cached file, from which LoadHead reads through LoadTexture. UploadHead keeps the path and the
 * decoded texture in s_State, where picPath and textureHead find them, and then posts the raw
 * bytes. Both ways of decoding go through DecodeOrEmpty, so a bad picture becomes a blank texture.
 */
#include "platform/device/MobilePhoto.h"

#include "engine/core/Files.h"
#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Device.h"
#include "engine/services/net/WebRequest.h"
#include "framework/startup/Main.h"
#include "platform/PlatformSettings.h"

using Engine::Texture;

namespace {

constexpr int EmptySize = 150; // pixels
// Appended directly to the server setting; its leading slash means the setting should not end with
// one.
constexpr const char* UploadPath = "/fenwoldra/pic_hand.php";

struct State {
    std::string picPath;
    std::shared_ptr<Texture> textureHead;
    // Dropping a request would cancel it.
    std::vector<Engine::WebRequest> uploads;
};

Engine::RunLocal<State> s_State;

template <class Read>
std::shared_ptr<Texture> DecodeOrEmpty(Read read)
{
    // The reader is called inside the try, so a file that cannot be read ends in the same 150 by
    // 150 texture as bytes that cannot be decoded.
    try {
        return Texture::FromPicture(Engine::Picture::Decode(read()));
    } catch (const std::exception& error) {
        Engine::Logger::Error(error.what());
        return std::make_shared<Texture>(EmptySize, EmptySize);
    }
}

} // namespace

std::filesystem::path MobilePhoto::GetImagePath()
{
    const std::filesystem::path path = Engine::Device::PersistentPath() / "image.png";
    Engine::Logger::Info("@@@@头像缓存路径：" + path.string());
    return path;
}

std::filesystem::path MobilePhoto::GetCachePath()
{
    return Engine::Device::PersistentPath() / "cache_head.png";
}

void MobilePhoto::CacheIcon()
{
    // The source is read in full before Replace is called, so a failed read leaves the cache
    // untouched.
    Engine::Files::Replace(GetCachePath(), Engine::Files::Read(GetImagePath()));
}

std::shared_ptr<Texture> MobilePhoto::LoadHead()
{
    // Null means only that there is no file; a damaged one gives the blank texture of LoadTexture.
    return std::filesystem::exists(GetCachePath()) ? LoadTexture(GetCachePath()) : nullptr;
}

std::shared_ptr<Texture> MobilePhoto::LoadTexture(const std::filesystem::path& path)
{
    return DecodeOrEmpty([&] {
        if (!std::filesystem::exists(path))
            throw std::runtime_error("@@@@图片路径不存在：" + path.string());
        return Engine::Files::Read(path);
    });
}

void MobilePhoto::UploadHead(const std::string& data, std::string path)
{
    s_State->picPath = std::move(path);
    // Path and texture are set before the server is looked up, so they are also updated when
    // nothing is posted. The view avoids a copy, and data outlives the decoding.
    s_State->textureHead = DecodeOrEmpty([&] { return std::string_view(data); });

    const std::string& server = PlatformSettings::Instance().avatarServer;
    if (server.empty())
        return;
    // Finished requests are cleared here, on the next upload; those still running must stay in the
    // list.
    std::erase_if(s_State->uploads, [](const Engine::WebRequest& upload) { return upload.IsDone(); });
    s_State->uploads.push_back(Engine::WebRequest::Post(
        server + UploadPath,
        {{.name = "userpic", .bytes = data, .fileName = "userpic.png", .contentType = "image/png"}}));

    // The search for GameMain decides only whether the line is logged; the upload has already been
    // started.
    if (const auto* gameMain = Engine::SceneObject::Find("GameMain"); gameMain && gameMain->GetComponent<Main>())
        Engine::Logger::Info("@@@@相册：向服务器上传头像");
}

const std::string& MobilePhoto::picPath()
{
    return s_State->picPath;
}

const std::shared_ptr<Texture>& MobilePhoto::textureHead()
{
    return s_State->textureHead;
}

/*
 * Exercises the player's picture: its cached copy, its loading from a file and its upload. A small
 * generated PNG serves as the picture, and the size of the resulting texture tells which one came
 * back: 8 by 6 is the portrait, 150 by 150 the substitute.
 */
#include "platform/device/MobilePhoto.h"

#include "engine/core/Files.h"
#include "engine/render/assets/Texture.h"
#include "platform/PlatformSettings.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using Avatar = EngineTest;

namespace {

std::string Portrait()
{
    return Engine::Picture::Filled(8, 6, {200, 120, 40, 255}).EncodePng();
}

} // namespace

TEST_F(Avatar, TheCachedOneOutlastsAFailedCopy)
{
    EXPECT_EQ(MobilePhoto::LoadHead(), nullptr);
    Engine::Files::Write(MobilePhoto::GetImagePath(), Portrait());
    MobilePhoto::CacheIcon();

    // With the source gone the second copy must throw, and it must do so without having touched
    // the earlier cached picture.
    std::filesystem::remove(MobilePhoto::GetImagePath());
    EXPECT_ANY_THROW(MobilePhoto::CacheIcon());
    EXPECT_EQ(MobilePhoto::LoadHead()->Size(), Vector2(8, 6));
}

TEST_F(Avatar, AMissingOrDamagedFileGivesAnEmptyTexture)
{
    EXPECT_EQ(MobilePhoto::LoadTexture(MobilePhoto::GetImagePath())->Size(), Vector2(150));
    EXPECT_EQ(TakeErrors("图片路径不存在"), 1);

    // The signature and header chunk of a PNG take 33 bytes, so 40 bytes still name a size but
    // hold no pixels.
    Engine::Files::Write(MobilePhoto::GetImagePath(), Portrait().substr(0, 40));
    EXPECT_EQ(MobilePhoto::LoadTexture(MobilePhoto::GetImagePath())->Size(), Vector2(150));
    EXPECT_EQ(TakeErrors(""), 1);
}

TEST_F(Avatar, EveryUploadReachesTheServerAsAFileField)
{
    const HttpServer server;
    PlatformSettings::Instance().avatarServer = server.Url("");
    MobilePhoto::UploadHead(Portrait(), "first");
    MobilePhoto::UploadHead(Portrait(), "second");
    EXPECT_EQ(MobilePhoto::picPath(), "second");
    EXPECT_EQ(MobilePhoto::textureHead()->Size(), Vector2(8, 6));

    // Both uploads carry the same picture, so the check of the body holds whichever request
    // arrives first.
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 2; }));
    const HttpRequest request = server.Requests().front();
    EXPECT_EQ(request.method + " " + request.target, "POST /fenwoldra/pic_hand.php");
    EXPECT_THAT(request.body, AllOf(HasSubstr(R"(name="userpic"; filename=)"), HasSubstr(Portrait())));
}

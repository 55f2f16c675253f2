/*
 * Runs the QR scanner and the QR drawing functions from Lua, with picture files in place of
 * cameras. The scanning tests write pictures, boot a game whose game.json lists the cameras, and
 * read what the decode callback gathered in the Lua global `seen`. The drawing test saves a
 * texture made by the scripts and has the zbarimg program read it, so the encoder is not judged by
 * its own decoder alone.
 */
#include "host/platform/qr_code_utils.h"

#include "base/child_process.h"
#include "services/barcode/qr_code.h"
#include "support/game_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

class QrCodes : public GameTest {
protected:
    /// A picture with the code in its right half.
    void Photograph(const std::string& path, std::string_view text) const {
        const services::BitMatrix code = services::EncodeQrCode(text, 160, 160);
        const auto picture = MakeRef<Texture2D>(320, 160);
        for (int i = 0; i < 160 * 160; ++i) {
            // The code's row 0 goes to texture row 159: the rows are flipped so that the picture
            // stands upright.
            if (code.Get(i % 160, i / 160)) picture->SetPixel(160 + i % 160, 159 - i / 160, {0, 0, 0, 1});
        }
        Write(path, AsText(picture->EncodePng()));
    }

    void BootScanner(const std::string& cameras) {
        Write("game.json", R"({"cameras": )" + cameras + "}");
        Boot(R"(Q, seen = Telvar.QRCodeUtils, ''
                Q.CameraImage = Engine.SceneObject.New('finder'):AddComponent(Engine.UI.Image)
                Q.DecodeQRCodeCallback = function(text) seen = seen .. text .. ';' end
                scanner = Engine.SceneObject.New('scanner'):AddComponent(Q)
                scanner:StartDecodeQRCode(0.05, 0.1))");
    }

    // Clears `seen` first, so the result holds just what these frames decoded: 15 frames give
    // three decodes, 5 give one.
    std::string SeenIn(int frames, std::string_view chunk) {
        Run("seen = ''");
        Run(chunk);
        RunFrames(frames);
        return Evaluate("seen");
    }

    std::string ReadByAnotherScanner(const Ref<Texture>& texture) const {
        const std::string png = folder.Write("code.png", AsText(texture.As<Texture2D>()->EncodePng()));
        return RunCommand({"zbarimg", {"--quiet", "--raw", "--nodbus", png}}).output;
    }
};

TEST_F(QrCodes, TheLastRearCameraIsScannedUntilPausedOrStopped) {
    Photograph("other.png", "other");
    Photograph("rear/1.png", "one");
    Photograph("rear/2.png", "二");
    BootScanner(R"([{"sees": "other.png"}, {"sees": "rear"}, {"sees": "other.png", "frontFacing": true}])");
    // The crop starts at x 320 of 640, the half that holds the code. The two pictures of the
    // folder take turns.
    EXPECT_EQ(SeenIn(15, "assert(not Q.OpenWebCamera(640, 480, 10, 320, 80, 320, 320))"), "one;二;one;");
    EXPECT_EQ(QRCodeUtils::CameraImage->GetMaterial()->MainTexture()->Width(), 640);
    // The camera picture needs a material of its own; set on the shared default, it would show on
    // other graphics too.
    EXPECT_FALSE(ui::Graphic::DefaultMaterial()->MainTexture());

    EXPECT_EQ(SeenIn(15, "Q.PauseDecodeQRCode()"), "");
    EXPECT_EQ(SeenIn(5, "Q.ResumeDecodeQRCode()"), "二;");

    // A crop from x 0 sees the blank left half, so the one decode in 5 frames finds nothing.
    EXPECT_EQ(SeenIn(5, "Q.OpenWebCamera(640, 480, 10, 0, 80, 320, 320)"), "");
    EXPECT_EQ(log.Count("QR code Decode result is null!"), 1);
    // 2^31 is one more than a signed 32-bit integer holds.
    EXPECT_EQ(SeenIn(5, "Q.OpenWebCamera(640, 480, 10, 1, 0, 2^31, 480)"), "");
    EXPECT_THAT(TakeErrors(), HasSubstr("Error! DecodeQR error!"));

    SeenIn(15, "scanner:StopDecodeQRCode() assert(Q.DecodeQRCodeCallback == nil)");
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(QrCodes, AFrontCameraAloneDoesNotOpen) {
    BootScanner(R"([{"sees": "me.png", "frontFacing": true}])");
    SeenIn(5, "assert(not Q.OpenWebCamera(640, 480, 30, 0, 0, 640, 480)) Q.ShowWebCamera()");
    EXPECT_EQ(log.Count("DecodeQRCodeTexture error. webCamTexture is nil."), 1);
}

TEST_F(QrCodes, WhatWeDrawIsReadByAnotherScanner) {
    Boot(R"(Q = Telvar.QRCodeUtils
            assert(Q.QRCodeEncodeToTexture2D('', 9, 9) == nil and Q.QRCodeEncodeToTexture2D('x', 0, 9) == nil)
            image = Engine.SceneObject.New('code'):AddComponent(Engine.UI.RawImage)
            image.transform.sizeDelta = Vector2.New(200.9, 200.9))");
    EXPECT_EQ(ReadByAnotherScanner(Evaluate<Ref<Texture>>("Q.QRCodeEncodeToTexture2D('公会 #42', 256, 256)")),
              "公会 #42\n");
    EXPECT_THAT(ErrorOf("Q.QRCodeEncodeToTexture2D(('x'):rep(2000), 256, 256)"),
                HasSubstr("cannot make a QR code"));

    Run("Q.EncodeToTexture('https://a.example/b', image, 11)");
    const auto cut = Evaluate<Ref<ui::RawImage>>("image")->MainTexture().As<Texture2D>();
    EXPECT_EQ(ReadByAnotherScanner(cut), "https://a.example/b\n");
    ASSERT_EQ(cut->Size(), Vector2(200, 200));
    // The size 200.9 is cut to 200, and the margin of 11 makes the code 211 wide. The cut starts
    // 11 / 2 = 5 in, and texture columns follow code rows: pixel (0, 70) is Get(75, 5).
    const services::BitMatrix whole = services::EncodeQrCode("https://a.example/b", 211, 211);
    for (int x = 0; x < 200; ++x) ASSERT_EQ(cut->GetPixel(x, 70).r == 0, whole.Get(75, x + 5)) << x;
}

}  // namespace
}  // namespace Telvar::test

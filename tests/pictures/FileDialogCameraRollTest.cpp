#include "platform/qt/FileDialogCameraRoll.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <QFileDialog>

#include <string>
#include <vector>

namespace pictures::test {
namespace {

    using qtplatform::FileDialogCameraRoll;

    class FileDialogCameraRollTest : public testing::Test {
    protected:
        void SetUp() override
        {
            roll.subscribeSelected(this, [this](const platform::PickedFile& file) { picked.push_back(file); });
            roll.subscribeError(this, [this] { ++errors; });
        }

        FixtureDir dir;
        FileDialogCameraRoll roll { nullptr, false };
        std::vector<platform::PickedFile> picked;
        int errors = 0;
    };

    TEST_F(FileDialogCameraRollTest, ShowsOneDialogForAnExistingImage)
    {
        roll.browseForImage();
        QFileDialog* dialog = roll.dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), FileDialogCameraRoll::imageNameFilters());
        roll.browseForImage();
        EXPECT_EQ(roll.dialog(), dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(picked.empty());
    }

    TEST_F(FileDialogCameraRollTest, AnAcceptedFileIsPickedToLoadLater)
    {
        const std::string path = dir.write("face.jpg", encode(quadrants(40, 30), "jpeg"));
        roll.browseForImage();
        roll.dialog()->selectFile(QString::fromStdString(path));
        // Through QDialog, where accept() is public; the dialog's own override runs.
        static_cast<QDialog*>(roll.dialog())->accept();
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0].path, path);
        EXPECT_TRUE(picked[0].async);
        EXPECT_EQ(errors, 0);
        EXPECT_FALSE(roll.dialog()->isVisible());
    }

    TEST_F(FileDialogCameraRollTest, ACancelIsNotReportedAndThePickerOpensAgain)
    {
        roll.browseForImage();
        roll.dialog()->reject();
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(errors, 0);
        EXPECT_FALSE(roll.dialog()->isVisible());
        roll.browseForImage();
        EXPECT_TRUE(roll.dialog()->isVisible());
    }

    TEST_F(FileDialogCameraRollTest, AChosenPathThatIsNoFileIsAnError)
    {
        roll.browseForImage();
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.path("gone.jpg")));
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.makeFolder("album")));
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(errors, 2);
    }

    TEST_F(FileDialogCameraRollTest, ASecondSubscriptionBySameOwnerChangesNothing)
    {
        int second = 0;
        roll.subscribeSelected(this, [&second](const platform::PickedFile&) { ++second; });
        roll.subscribeError(this, [&second] { ++second; });
        int other = 0;
        roll.subscribeSelected(&other, [&other](const platform::PickedFile&) { ++other; });
        roll.browseForImage();
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.write("face.png", encode(quadrants(8, 8), "png"))));
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.path("gone.png")));
        EXPECT_EQ(picked.size(), 1u);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(other, 1);
    }

    TEST(FileDialogCameraRoll, FiltersForTheReadableFormatsInEitherCase)
    {
        const QStringList filters = FileDialogCameraRoll::imageNameFilters();
        ASSERT_EQ(filters.size(), 1);
        const QStringList patterns = filters[0].section('(', 1).chopped(1).split(' ');
        for (const char* pattern : { "*.jpg", "*.JPG", "*.jpeg", "*.JPEG", "*.png", "*.PNG" })
            EXPECT_TRUE(patterns.contains(pattern)) << pattern;
    }

}
}

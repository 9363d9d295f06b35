#include "platform/qt/FileDialogCameraRoll.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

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

    // A person types the path into the name field, with the completion list showing or not, and
    // accepts the dialog one way or another; afterwards no popup of it may stay behind, since a
    // popup takes the next click anywhere for itself.
    TEST_F(FileDialogCameraRollTest, HoweverTheDialogIsAcceptedNoPopupStaysBehind)
    {
        const std::string path = dir.write("face2.jpg", encode(quadrants(8, 8), "jpeg"));
        dir.write("face.jpg", encode(quadrants(8, 8), "jpeg"));
        auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            return [key, modifiers](QFileDialog*) {
                QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
                QTest::keyClick(target, key, modifiers);
            };
        };
        auto openButton = [](QFileDialog* dialog) { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click(); };
        // On the file in the dialog's list of its folder.
        auto doubleClick = [path](QFileDialog* dialog) {
            dialog->setDirectory(QFileInfo(QString::fromStdString(path)).absolutePath());
            auto* list = dialog->findChild<QListView*>("listView");
            QModelIndex index;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                    QModelIndex candidate = list->model()->index(row, 0, list->rootIndex());
                    if (candidate.data().toString() == "face2.jpg")
                        index = candidate;
                }
                return index.isValid();
            }, 5000));
            // What a double click on the item does; the view's own press bookkeeping is out of reach.
            emit list->activated(index);
        };
        struct Case {
            const char* what;
            bool withList;
            std::function<void(QFileDialog*)> accept;
        };
        const Case cases[] = {
            { "Return with the list", true, key(Qt::Key_Return) },
            { "keypad Enter with the list", true, key(Qt::Key_Enter, Qt::KeypadModifier) },
            { "Return without the list", false, key(Qt::Key_Return) },
            { "the Open button with the list", true, openButton },
            { "a double click after the list", true, [&](QFileDialog* dialog) {
                 key(Qt::Key_Escape)(dialog); // closes the list, as the first click of a person would
                 doubleClick(dialog);
             } },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            picked.clear();
            roll.browseForImage();
            QFileDialog* dialog = roll.dialog();
            QApplication::setActiveWindow(dialog);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->clear();
            name->setFocus();
            const QString typed = QString::fromStdString(path);
            // The list opens on a partial name, once the folder has been read.
            QTest::keyClicks(name, typed.chopped(c.withList ? 7 : 0));
            if (c.withList)
                ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000)) << "no completion list";
            QTest::keyClicks(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : name, typed.right(c.withList ? 7 : 0));
            c.accept(dialog);
            QTest::qWait(100);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(picked.size(), 1u);
        }
    }

}
}

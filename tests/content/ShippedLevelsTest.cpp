#include <set>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/scene/Label.h"
#include "play/LevelFixture.h"

namespace lumarix {
namespace {

/// Tries texts on one label of the real level screen, each of them once.
class Fitting {
public:
    explicit Fitting(Label& label) : label(label) {}

    void Expect(const std::string& text, const std::filesystem::path& level) {
        if (!tried.insert(text).second) return;
        for (const auto& [marker, extension] : {std::pair{kImageMarker, ".jpg"}, {kSoundMarker, ".mp3"}}) {
            if (!text.starts_with(marker)) continue;
            tried.erase(text);  // every level has its own copy of the file
            EXPECT_TRUE(exists(level.parent_path() / (text.substr(marker.size()) + extension))) << text << level;
            return;
        }
        label.SetText(text);
        EXPECT_TRUE(label.Fits()) << text << " in " << level.filename();
    }

private:
    Label& label;
    std::set<std::string> tried;
};

using ShippedLevels = LevelFixture;

TEST_F(ShippedLevels, EveryLevelInEveryLanguageIsPlayableAndFitsTheScreen) {
    Open(RecordAfter(3));
    Fitting question(Logic().Find("questionTXT"));
    Fitting title(Inner().FirstItem->Find("description"));
    Fitting answer(Outer().FirstItem->Find("description"));

    int files = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Resources::Folder().parent_path() / "content" / "Tasks")) {
        if (file.path().extension() != ".json") continue;
        ++files;
        const Task task = Task::FromJson(ReadFile(file).value());
        EXPECT_EQ(task.FindDefect(), "") << file.path();
        question.Expect(task.Question, file);
        for (const QuestionItem& item : task.QuestionItemArray) {
            title.Expect(item.Title, file);
            answer.Expect(item.Answer, file);
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace lumarix

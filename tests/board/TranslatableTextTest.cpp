#include "board/TranslatableText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lodrin {
namespace {

TEST(TranslatableTextTest, FillPlaceholdersPutsTheValuesInTheirPlaces) {
    EXPECT_EQ(FillPlaceholders("第 %1 / %2 关", {"3", "40"}), "第 3 / 40 关");
    EXPECT_EQ(FillPlaceholders("%2 of %1", {"a", "b"}), "b of a");
    EXPECT_EQ(FillPlaceholders("相似度: %1%", {"60"}), "相似度: 60%");
    EXPECT_EQ(FillPlaceholders("%1 and %2", {"%2"}), "%2 and %2") << "a value is not filled again";
    EXPECT_EQ(FillPlaceholders("100%", {}), "100%");
    EXPECT_EQ(FillPlaceholders("%0 %a %", {"x"}), "%0 %a %");
}

struct MatchCase {
    const char* text;
    std::string filled;
    std::optional<std::vector<std::string>> values; // the first ones; the rest empty
};

// The windows translate a composed text by finding the values it was filled with.
TEST(TranslatableTextTest, MatchPlaceholdersFindsTheValuesOrNone) {
    const MatchCase cases[] = {
        {"第 %1 关太大（%2 行 × %3 列），无法打开。", "第 2 关太大（3 行 × 130 列），无法打开。",
         std::vector<std::string>{"2", "3", "130"}},
        {"%1\n 文档已经存在，覆写它吗？", "/tmp/a (1).xsb\n 文档已经存在，覆写它吗？",
         std::vector<std::string>{"/tmp/a (1).xsb"}},
        {"%2 of %1", "b of a", std::vector<std::string>{"a", "b"}},
        {"详细原因：%1", "详细原因：line one\nline two",
         std::vector<std::string>{"line one\nline two"}},
        {"[%1]*+?", "[x]*+?", std::vector<std::string>{"x"}},
        {"第 %1 关", "第 3 关太大", std::nullopt},
        {"保存成功！", "保存成功！", std::vector<std::string>{}},
        {"保存成功！", "保存失败！", std::nullopt},
    };
    for (const MatchCase& c : cases) {
        const auto values = MatchPlaceholders(c.text, c.filled);
        ASSERT_EQ(values.has_value(), c.values.has_value()) << c.filled;
        if (values) {
            ASSERT_EQ(values->size(), 9u);
            for (std::size_t i = 0; i < values->size(); ++i) {
                const std::string expected = i < c.values->size() ? (*c.values)[i] : "";
                EXPECT_EQ((*values)[i], expected) << c.filled << " #" << i + 1;
            }
        }
    }
}

} // namespace
} // namespace lodrin

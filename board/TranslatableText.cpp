#include "board/TranslatableText.h"

#include <regex>
#include <vector>

namespace lodrin {

namespace {

bool IsPlaceholderAt(std::string_view text, std::size_t i) {
    return text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
}

std::string EscapedForRegex(char c) {
    static const std::string Special = "\\^$.|?*+()[]{}";
    return Special.find(c) == std::string::npos ? std::string(1, c) : std::string("\\") + c;
}

} // namespace

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values) {
    const std::vector<std::string> value(values);
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number =
            IsPlaceholderAt(text, i) ? static_cast<std::size_t>(text[i + 1] - '1') : value.size();
        if (number < value.size()) {
            filled += value[number];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::optional<std::vector<std::string>> MatchPlaceholders(std::string_view text,
                                                          std::string_view filled) {
    // Most texts tried are not filled from this one: their start tells, without a regex.
    std::size_t head = 0;
    while (head < text.size() && !IsPlaceholderAt(text, head)) {
        ++head;
    }
    if (filled.substr(0, head) != text.substr(0, head)) {
        return std::nullopt;
    }
    std::string pattern;
    std::vector<std::size_t> numbers; // the placeholder number of each group, less one
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlaceholderAt(text, i)) {
            numbers.push_back(static_cast<std::size_t>(text[i + 1] - '1'));
            pattern += "([\\s\\S]*?)";
            ++i;
        } else {
            pattern += EscapedForRegex(text[i]);
        }
    }
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(filled.begin(), filled.end(), match, std::regex(pattern))) {
        return std::nullopt;
    }
    std::vector<std::string> values(9);
    for (std::size_t group = 0; group < numbers.size(); ++group) {
        values[numbers[group]] = match[group + 1].str();
    }
    return values;
}

std::string Translated(const TextTranslator& translate, std::string_view source) {
    return translate ? translate(source) : std::string(source);
}

} // namespace lodrin

/*
 * Wraps a PCRE2 expression whose matching effort is capped. The constructor compiles it and
 * prepares the limits; match only reads both and creates its own match data for each call, so one
 * static Pattern can be reused. If compiling or an allocation fails, match reports NoMatch.
 */
#include "common/validation/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace quorva::common {
namespace {

// Enough for any legitimate input of these checks by orders of magnitude.
constexpr std::uint32_t kMatchLimit = 200'000;
constexpr std::uint32_t kDepthLimit = 10'000;

}  // namespace

struct Pattern::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Pattern::Pattern(std::string_view pattern, Options options)
    : compiled_(std::make_unique<Compiled>()) {
    std::uint32_t flags = 0;
    if (options == Options::Unicode) {
        // With MATCH_INVALID_UTF, ill-formed UTF-8 in the subject matches nothing instead of
        // ending the call with an error.
        flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    }
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                    flags, &error, &offset, nullptr);
    compiled_->context = pcre2_match_context_create(nullptr);
    if (compiled_->context) {
        pcre2_set_match_limit(compiled_->context, kMatchLimit);
        pcre2_set_depth_limit(compiled_->context, kDepthLimit);
    }
}

// Defined here because unique_ptr needs the complete Compiled type to delete it.
Pattern::~Pattern() = default;

Pattern::Result Pattern::match(std::string_view subject, std::chrono::milliseconds limit) const {
    if (!compiled_->code || !compiled_->context) {
        return Result::NoMatch;
    }
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled_->code, nullptr), &pcre2_match_data_free);
    if (!data) {
        return Result::NoMatch;
    }
    const auto start = std::chrono::steady_clock::now();
    const int rc = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                               subject.size(), 0, 0, data.get(), compiled_->context);
    // The clock is read only after pcre2_match returns, so just the counts set in the constructor
    // can stop a running match. A match found too late is still LimitExceeded.
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT ||
        rc == PCRE2_ERROR_HEAPLIMIT || std::chrono::steady_clock::now() - start > limit) {
        return Result::LimitExceeded;
    }
    // Any other negative code, not only "no match", becomes NoMatch.
    return rc >= 0 ? Result::Match : Result::NoMatch;
}

bool isBlank(std::string_view text) {
    static const Pattern blank(R"(\A\s*\z)", Pattern::Options::Unicode);
    // An exceeded limit counts as not blank.
    return blank.match(text) == Pattern::Result::Match;
}

}  // namespace quorva::common

/*
 * Reduces a mesh's pose list to distinct shape names and sorts those names into sections,
 * components and labels. shapePoseNames picks the names, and PoseTokens::assign cuts each with
 * splitPoseName and replaces what it held before. The queries then scan the stored poses in order,
 * so their results follow the pose order.
 */
#include "screens/bodydesign/PoseNames.h"

#include <algorithm>

namespace body {

std::vector<std::string> shapePoseNames(const std::vector<PoseEntry>& poses, unsigned subMeshCount, bool skipStretch) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const PoseEntry& p = poses[i];
        const bool stretch = p.name == "Entire Body_Complete_Width" || p.name == "Entire Body_Complete_Length";
        // A stretch left out is passed over alone: only a listed pose takes its copies with it.
        if (skipStretch && stretch) continue;
        names.push_back(p.name);
        // Relies on the copies standing directly behind the pose. With 3 sub-meshes a pose at
        // index 4 that targets 1 moves i to 6, and the loop's own step goes on at 7.
        if (p.target == 1 && subMeshCount > 1) i += subMeshCount - 1;
    }
    return names;
}

std::vector<std::string> splitPoseName(const std::string& name) {
    // Starting with one part means an empty name gives one empty part, and "A__B" gives three with
    // an empty middle. Quote marks stay in the part; after an unclosed one the rest is not split.
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (char c : name) {
        if (c == '"') quoted = !quoted;
        if (c == '_' && !quoted)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

void PoseTokens::assign(const std::vector<std::string>& poseNames) {
    poses_.clear();
    tokens_.clear();
    for (const std::string& name : poseNames) {
        const std::vector<std::string> parts = splitPoseName(name);
        tokens_.insert(tokens_.end(), parts.begin(), parts.end());
        tokens_.push_back("|EOP");
        // A name such as "Front_Width" leaves its tokens but no pose, so empty() can be true while
        // tokens() still returns something.
        if (parts.size() == 3) poses_.push_back({parts[0], parts[1], parts[2]});
    }
}

std::vector<std::string> PoseTokens::sections() const {
    std::vector<std::string> out;
    for (const Pose& p : poses_)
        if (std::find(out.begin(), out.end(), p.section) == out.end()) out.push_back(p.section);
    return out;
}

std::vector<std::string> PoseTokens::components(const std::string& section) const {
    std::vector<std::string> out;
    for (const Pose& p : poses_)
        if (p.section == section && std::find(out.begin(), out.end(), p.component) == out.end())
            out.push_back(p.component);
    return out;
}

std::vector<std::string> PoseTokens::labels(const std::string& section, const std::string& component) const {
    std::vector<std::string> out;
    for (const Pose& p : poses_)
        if (p.section == section && p.component == component) out.push_back(p.label);
    return out;
}

std::vector<std::string> PoseTokens::tokens() const { return tokens_; }

}  // namespace body

#pragma once
// The shapes of a body mesh are its poses, named "Section_Component_Label" (a part in
// double quotes keeps its "_"); the designer groups its sliders by section and
// component. Engine-free: the scene hands in the mesh's pose list.
#include <string>
#include <utility>
#include <vector>

namespace body {

// A pose of a mesh: its name and its target (0 the shared vertices, n the n-th sub-mesh).
struct PoseEntry {
    std::string name;
    unsigned target = 0;
};

// The names of a mesh's shapes, in pose order: a pose that targets the first sub-mesh
// of a mesh of several sub-meshes is followed by its copies for the other sub-meshes,
// which are passed over. With skipStretch the body's length and width stretches
// ("Entire Body_Complete_Length" and "_Width"), which the studio sets from the chassis,
// are left out, each alone: the poses after a stretch left out are all read.
std::vector<std::string> shapePoseNames(const std::vector<PoseEntry>& poses, unsigned subMeshCount, bool skipStretch);

// A pose name's parts, split at "_" outside double quotes.
std::vector<std::string> splitPoseName(const std::string& name);

// The shapes of the body the shape panel was last opened for, as sections, components
// and labels (only names of exactly three parts count).
class PoseTokens {
public:
    void assign(const std::vector<std::string>& poseNames);
    bool empty() const { return poses_.empty(); }
    // Sections in the order of their first pose.
    std::vector<std::string> sections() const;
    // Components of a section in the order of their first pose.
    std::vector<std::string> components(const std::string& section) const;
    // Labels of a component in pose order.
    std::vector<std::string> labels(const std::string& section, const std::string& component) const;
    // The flat token list: each pose's parts followed by "|EOP".
    std::vector<std::string> tokens() const;

private:
    struct Pose {
        std::string section, component, label;
    };
    std::vector<Pose> poses_;
    std::vector<std::string> tokens_;
};

}  // namespace body

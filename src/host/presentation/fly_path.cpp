/*
 * Turns a text table of camera flights into path records, and builds those records as scene
 * objects for authors. A reader walks the non-empty lines with one cursor, and each record takes
 * as many lines as its own header asks for, so a wrong count shifts everything after it. Errors
 * are thrown while reading, before the scene is touched.
 */
#include "host/presentation/fly_path.h"

#include "base/error.h"
#include "base/lines.h"
#include "engine/scene/component_type.h"
#include "host/utils/csv_utility.h"
#include "services/camera_path/camera_path_animator.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<FlyPathLogicEditor> kRegistration;

class TableReader {
public:
    explicit TableReader(std::string_view text) : lines_(SplitLines(WithoutByteOrderMark(text))) {
        // Without blank lines, a newline at the end of the table can't pass for the start of
        // another record.
        std::erase(lines_, "");
    }

    bool AtEnd() const { return next_ == lines_.size(); }

    // Reads an id line, a mount line, a pace line of node count, speed and total seconds, then one
    // line per node. The lines "7", "0,1", "2,5,10", "0,0,0,1" and "3,0,0,1" make path 7 with two
    // nodes, speed 5 and 10 seconds.
    FlyPathData::FlyPathList ReadPath() {
        FlyPathData::FlyPathList path;
        path.id = CSVUtility::ParseInt(Line(), 0);

        const std::vector<int> mount = Values(CSVUtility::ParseIntList, 2);
        path.mountId = mount[0];
        path.mountLv = mount[1];
        // The third and fourth values are optional; without them the defaults of 0 and 1 stay.
        if (mount.size() > 2) path.walkType = mount[2];
        if (mount.size() > 3) path.hideUI = mount[3];

        const std::vector<float> pace = Values(CSVUtility::ParseFloatList, 3);
        path.speed = pace[1];
        path.totalSec = pace[2];
        // The count is compared as a float and never converted: 2.5 reads three nodes, and a
        // negative count or a NaN reads none. A count that is too large ends in Line's error at
        // the end of the table.
        for (int i = 0; static_cast<float>(i) < pace[0]; ++i) {
            const std::vector<float> node = Values(CSVUtility::ParseFloatList, 4);
            path.nodes.push_back({i, {node[0], node[1], node[2]}, node[3]});
            if (!IsFinite(path.nodes.back().pos))
                throw FormatError("node {} of fly path {} is not finite", i, path.id);
        }
        return path;
    }

private:
    const std::string& Line() {
        if (AtEnd()) throw FormatError("the fly-path table ends inside a record");
        return lines_[next_++];
    }

    template <class T>
    std::vector<T> Values(CSVUtility::Parts<T> (*parse)(std::string_view, char16_t), std::size_t least) {
        const std::string& line = Line();
        const CSVUtility::Parts<T> values = parse(line, u',');
        if (!values || values->size() < least)
            throw FormatError("the fly-path line \"{}\" needs {} values", line, least);
        return *values;
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace

std::vector<FlyPathData::FlyPathList> FlyPathData::GetData(const Bytes& buff) {
    std::vector<FlyPathList> paths;
    for (TableReader table(AsText(buff)); !table.AtEnd();) paths.push_back(table.ReadPath());
    return paths;
}

void FlyPathLogicEditor::Describe(Fields<FlyPathLogicEditor>& fields) {
    fields.Add("data", &FlyPathLogicEditor::data).Message("ShowPath", &FlyPathLogicEditor::ShowPath);
}

void FlyPathLogicEditor::ShowPath() {
    if (!data) return;
    // Parsed before any child is destroyed, so an error leaves the old paths standing. A table
    // without records gives an empty list and just clears the children.
    const auto paths = FlyPathData::GetData(data->Content());
    for (auto children = Owner().Children(); !children.empty(); children.pop_back())
        DestroyNow(children.back());
    for (const FlyPathData::FlyPathList& path : paths) CreatePath(path);
}

void FlyPathLogicEditor::CreatePath(const FlyPathData::FlyPathList& node) {
    const Ref<SceneObject> object = SceneObject::Create(std::to_string(node.id), &Owner());
    const auto animator = object->AddComponent<services::CameraPathAnimator>();
    const auto path = object->AddComponent<services::CameraPath>();
    for (const auto& [index, pos, second] : node.nodes) {
        const Ref<services::CameraPathPoint> point = path->AddPoint(index);
        point->GetTransform().SetPosition(pos);
        point->pathSpeed = node.speed;
        point->pathTime = second;
    }
    // Comes after the loop, when each point has its position, speed and time.
    path->RecalculateStoredValues();
    animator->pathTime = node.totalSec;
    animator->pathSpeed = node.speed;
    animator->mountId = node.mountId;
    animator->mountLv = node.mountLv;
    animator->walkType = node.walkType;
    animator->hideUI = node.hideUI;
}

}  // namespace Telvar

// gameclass_progress.cpp -- the progress file "save.xml": highest level saved and best level times.
#include <tinyxml.h>
#include <sys/stat.h>

#include <cstdio>

#include "engine/gamex.h"
#include "files/xmlfile.h"
#include "level/level.h"
#include "shell/gameclass.h"

namespace {

const char* const saveName = "save.xml";

bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Keeps an unreadable progress file beside the new one, so nothing the player had is deleted.
void moveAside(const std::string& path, const std::string& why) {
  std::string aside = path + ".broken";
  for (int n = 2; fileExists(aside); ++n) aside = path + ".broken" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    GameX.Report("\"%s\" cannot be read (%s), nor moved aside", path.c_str(), why.c_str());
    return;
  }
  GameX.Report("\"%s\" cannot be read (%s); it was kept as \"%s\" and the starting progress "
               "replaces it", path.c_str(), why.c_str(), aside.c_str());
}

// The progress document: the user's copy, or the starting one of the data directory when the
// user has none or has one that cannot be read. fromUser says which one it is. The user's copy
// is whichever the lookup finds there, "Save.xml" brought from another system included.
bool loadSave(TiXmlDocument& doc, bool& fromUser) {
  const std::string path = GameX.ResolveReadPath(saveName);
  const std::string userDir = GameX.UserPath("");
  fromUser = !path.empty() && !userDir.empty() && path.compare(0, userDir.size(), userDir) == 0;
  std::string why;
  if (xmlfile::load(saveName, doc, why)) return true;
  if (fromUser) {
    moveAside(path, why);
    fromUser = false;
    doc.Clear();
    doc.ClearError();
    if (xmlfile::load(saveName, doc, why)) return true;
  }
  GameX.Report("no progress can be kept: the starting \"%s\" cannot be read (%s)", saveName,
               why.c_str());
  return false;
}

}  // namespace

void gameclass::loadProgress() {
  TiXmlDocument doc(saveName);
  bool fromUser = false;
  savedLevel = 0;
  if (!loadSave(doc, fromUser)) return;

  if (TiXmlElement* save = doc.FirstChildElement("Save")) {
    savedLevel = xmlfile::readInt(save, "level");
  } else {
    GameX.Report("\"%s\" has no Save element: no stage is open", saveName);
  }
  // By position: the i-th LevelTime is the best time of stage i.
  TiXmlElement* entry = doc.FirstChildElement("LevelTime");
  int found = 0;
  for (; found < 6 && entry; ++found, entry = entry->NextSiblingElement("LevelTime")) {
    savedTimes[found] = static_cast<float>(xmlfile::readInt(entry, "time"));
  }
  if (found < 6) {
    GameX.Report("\"%s\" holds %d best times of 6; the others read as 0", saveName, found);
    for (int i = found; i < 6; ++i) savedTimes[i] = 0.0f;
  }
  if (!fromUser) xmlfile::save(doc, saveName);
}

void gameclass::saveProgress() {
  if (!level) return;
  TiXmlDocument doc(saveName);
  bool fromUser = false;
  if (!loadSave(doc, fromUser)) return;

  if (TiXmlElement* save = doc.FirstChildElement("Save")) {
    if (xmlfile::readInt(save, "level") < levelIndex) save->SetAttribute("level", levelIndex);
  }
  // By the level attribute: every entry of this level whose stored time is worse.
  for (TiXmlElement* entry = doc.FirstChildElement("LevelTime"); entry;
       entry = entry->NextSiblingElement("LevelTime")) {
    if (xmlfile::readInt(entry, "level") == levelIndex &&
        static_cast<float>(xmlfile::readInt(entry, "time")) > level->time) {
      entry->SetAttribute("time", xmlfile::truncate(level->time));
    }
  }
  xmlfile::save(doc, saveName);
}

// gameclass_progress.cpp -- the progress file "save.xml": highest level saved and best level times.
#include <tinyxml.h>

#include <string>

#include "engine/gamex.h"
#include "files/xmlfile.h"
#include "level/geometry.h"
#include "level/level.h"
#include "shell/gameclass.h"

namespace {

using FileKind = GameXEngine::FileKind;

const char* const saveName = "save.xml";

// The level-complete screen saves on every step and meets the same fault every time: it is said
// once, until progress is written again.
std::string lastProblem;

void problem(const std::string& line) {
  if (line == lastProblem) return;
  lastProblem = line;
  GameX.Report("%s", line.c_str());
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Runs sharing the user directory read, change and write the file one at a time, each reading
// what the one before saved.
struct ProgressLock {
  GameXEngine::UserFileLock lock{saveName};
  ProgressLock() {
    if (!lock.Held() && !lock.Why().empty()) {
      problem("progress is read and written without a lock: " + lock.Why());
    }
  }
};

// The progress to work on, read once the lock is held; the lock goes with it.
struct Progress {
  Progress() { read(); }
  void read();
  ProgressLock lock;
  TiXmlDocument doc{saveName};
  bool ready = false;      // doc holds progress
  bool mustWrite = false;  // the user directory does not hold doc as "save.xml" yet
  bool mayWrite = true;    // false: writing would destroy a damaged copy that could not be kept
};

int countTimes(TiXmlDocument& doc) {
  int count = 0;
  for (TiXmlElement* e = doc.FirstChildElement("LevelTime"); e;
       e = e->NextSiblingElement("LevelTime")) {
    ++count;
  }
  return count;
}

// What a damaged file lost is taken from the starting progress: its Save when none was read,
// and its best times after the last one read, so that what survived keeps its place.
void completeFromStart(TiXmlDocument& doc) {
  TiXmlDocument start;
  std::string why;
  if (!xmlfile::load(saveName, FileKind::Data, start, why)) return;
  if (!doc.FirstChildElement("Save")) {
    if (TiXmlElement* save = start.FirstChildElement("Save")) doc.InsertEndChild(*save);
  }
  const int have = countTimes(doc);
  int position = 0;
  for (TiXmlElement* e = start.FirstChildElement("LevelTime"); e;
       e = e->NextSiblingElement("LevelTime"), ++position) {
    if (position >= have) doc.InsertEndChild(*e);
  }
}

// The player's copy when it reads whole. A damaged one is kept aside before anything is
// written, and what could be read of it stays, completed from the starting progress. With no
// copy of the player's, the starting one.
void Progress::read() {
  std::string why;
  switch (GameX.FindFile(saveName)) {
    case FileKind::User: {
      if (xmlfile::load(saveName, FileKind::User, doc, why)) {
        ready = true;
        return;
      }
      const std::string path = GameX.ResolveReadPath(saveName, FileKind::User);
      const bool anything = doc.FirstChildElement() != nullptr;
      const std::string kept = anything ? "what could be read of it stays" : "";
      std::string keptAs, whyNot;
      if (!GameX.KeepUserFileAside(saveName, keptAs, whyNot)) {
        problem(quoted(path) + " cannot be read whole (" + why + "), nor kept aside (" + whyNot +
                "), so it is not written over: " +
                (anything ? kept : "the starting progress is shown") + " and nothing is saved");
        mayWrite = false;
      } else if (anything) {
        problem(quoted(path) + " cannot be read whole (" + why + "); it was kept as " +
                quoted(keptAs) + ", " + kept + ", and the starting progress fills what was lost");
      } else {
        problem(quoted(path) + " cannot be read (" + why + "); it was kept as " + quoted(keptAs) +
                " and the starting progress replaces it");
      }
      completeFromStart(doc);
      ready = doc.FirstChildElement() != nullptr;
      mustWrite = true;
      return;
    }
    case FileKind::Data:
      if (xmlfile::load(saveName, FileKind::Data, doc, why)) {
        ready = mustWrite = true;
        return;
      }
      problem("no progress can be kept: the starting " + quoted(saveName) + " cannot be read (" +
              why + ")");
      return;
    case FileKind::None:
      break;
  }
  problem("no progress can be kept: there is no " + quoted(saveName) +
          ", not even the starting one");
}

void writeProgress(Progress& p) {
  if (!p.mayWrite) return;
  std::string why;
  if (xmlfile::save(p.doc, saveName, why)) {
    lastProblem.clear();
  } else {
    problem("cannot write " + quoted(GameX.UserPath(saveName)) + ": " + why);
  }
}

}  // namespace

void gameclass::loadProgress() {
  savedLevel = 0;
  Progress p;
  if (!p.ready) return;

  if (TiXmlElement* save = p.doc.FirstChildElement("Save")) {
    savedLevel = xmlfile::readInt(save, "level");
  } else {
    GameX.Report("\"%s\" has no Save element: no stage is open", saveName);
  }
  // By position: the i-th LevelTime is the best time of stage i.
  TiXmlElement* entry = p.doc.FirstChildElement("LevelTime");
  int found = 0;
  for (; found < 6 && entry; ++found, entry = entry->NextSiblingElement("LevelTime")) {
    savedTimes[found] = static_cast<float>(xmlfile::readInt(entry, "time"));
  }
  if (found < 6) {
    GameX.Report("\"%s\" holds %d best times of 6; the others read as 0", saveName, found);
    for (int i = found; i < 6; ++i) savedTimes[i] = 0.0f;
  }
  if (p.mustWrite) writeProgress(p);
}

void gameclass::saveProgress() {
  if (!level) return;
  Progress p;
  if (!p.ready) return;

  if (TiXmlElement* save = p.doc.FirstChildElement("Save")) {
    if (xmlfile::readInt(save, "level") < levelIndex) save->SetAttribute("level", levelIndex);
  }
  // By the level attribute: every entry of this level whose stored time is worse.
  for (TiXmlElement* entry = p.doc.FirstChildElement("LevelTime"); entry;
       entry = entry->NextSiblingElement("LevelTime")) {
    if (xmlfile::readInt(entry, "level") == levelIndex &&
        static_cast<float>(xmlfile::readInt(entry, "time")) > level->time) {
      entry->SetAttribute("time", truncatedToInt(level->time));
    }
  }
  writeProgress(p);
}

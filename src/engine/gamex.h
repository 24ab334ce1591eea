// gamex.h -- the engine's one public header: window, fixed-step loop, drawing, images, sound, music,
// input and files: what the game calls. Hosting and inspection are in engine/gamexhost.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// ---------------------------------------------------------------------------------------------
// Flags of GameX.Initialize.
constexpr int VIDEO_ALLOWREFRESHSYNC = 0x10;  // presentation may wait for the display's refresh
constexpr int VIDEO_16BIT = 0x2000;           // the screen uses 16-bit colour
constexpr int RUN_BACKGROUND = 0x40000000;    // keep running and playing while not in front

// One-shot draw flags (GameX.SetDrawFlags). A blend mode of 0 acts as DrawAlphaBlend.
constexpr int DrawAlphaBlend = 0x1;
constexpr int DrawAdditive = 0x2;
constexpr int DrawMultiply = 0x200;
constexpr int DrawNoSmoothing = 0x4000;  // nearest-neighbour sampling instead of linear
constexpr int DrawCentered = 0x10000;    // the point is the picture's centre, else its top-left corner
constexpr int DrawMirrored = 0x20000;    // flipped left-right

// Options of ImageX::Size.
constexpr int IMAGE_16BIT = 0x1;  // 16-bit colour (RGB565), no alpha plane

// Windows' Caps Lock query, which the player's carry-walk rule reads.
constexpr int VK_CAPITAL = 0x14;
// Bit 0 is set while Caps Lock is toggled on, bit 15 while the key is held down.
short GetKeyState(int virtualKey);

// DirectInput scan codes: the indices of GameX.keyHeld and GameX.keyPressed.
enum : int {
  DIK_ESCAPE = 0x01, DIK_1 = 0x02, DIK_2 = 0x03, DIK_3 = 0x04, DIK_4 = 0x05, DIK_5 = 0x06,
  DIK_6 = 0x07, DIK_7 = 0x08, DIK_8 = 0x09, DIK_9 = 0x0A, DIK_0 = 0x0B, DIK_MINUS = 0x0C,
  DIK_EQUALS = 0x0D, DIK_BACK = 0x0E, DIK_TAB = 0x0F, DIK_Q = 0x10, DIK_W = 0x11, DIK_E = 0x12,
  DIK_R = 0x13, DIK_T = 0x14, DIK_Y = 0x15, DIK_U = 0x16, DIK_I = 0x17, DIK_O = 0x18,
  DIK_P = 0x19, DIK_LBRACKET = 0x1A, DIK_RBRACKET = 0x1B, DIK_RETURN = 0x1C, DIK_LCONTROL = 0x1D,
  DIK_A = 0x1E, DIK_S = 0x1F, DIK_D = 0x20, DIK_F = 0x21, DIK_G = 0x22, DIK_H = 0x23,
  DIK_J = 0x24, DIK_K = 0x25, DIK_L = 0x26, DIK_SEMICOLON = 0x27, DIK_APOSTROPHE = 0x28,
  DIK_GRAVE = 0x29, DIK_LSHIFT = 0x2A, DIK_BACKSLASH = 0x2B, DIK_Z = 0x2C, DIK_X = 0x2D,
  DIK_C = 0x2E, DIK_V = 0x2F, DIK_B = 0x30, DIK_N = 0x31, DIK_M = 0x32, DIK_COMMA = 0x33,
  DIK_PERIOD = 0x34, DIK_SLASH = 0x35, DIK_RSHIFT = 0x36, DIK_MULTIPLY = 0x37, DIK_LMENU = 0x38,
  DIK_SPACE = 0x39, DIK_CAPITAL = 0x3A, DIK_F1 = 0x3B, DIK_F2 = 0x3C, DIK_F3 = 0x3D,
  DIK_F4 = 0x3E, DIK_F5 = 0x3F, DIK_F6 = 0x40, DIK_F7 = 0x41, DIK_F8 = 0x42, DIK_F9 = 0x43,
  DIK_F10 = 0x44, DIK_NUMLOCK = 0x45, DIK_SCROLL = 0x46, DIK_NUMPAD7 = 0x47, DIK_NUMPAD8 = 0x48,
  DIK_NUMPAD9 = 0x49, DIK_SUBTRACT = 0x4A, DIK_NUMPAD4 = 0x4B, DIK_NUMPAD5 = 0x4C,
  DIK_NUMPAD6 = 0x4D, DIK_ADD = 0x4E, DIK_NUMPAD1 = 0x4F, DIK_NUMPAD2 = 0x50, DIK_NUMPAD3 = 0x51,
  DIK_NUMPAD0 = 0x52, DIK_DECIMAL = 0x53, DIK_F11 = 0x57, DIK_F12 = 0x58, DIK_NUMPADENTER = 0x9C,
  DIK_RCONTROL = 0x9D, DIK_DIVIDE = 0xB5, DIK_SYSRQ = 0xB7, DIK_RMENU = 0xB8, DIK_PAUSE = 0xC5,
  DIK_HOME = 0xC7, DIK_UP = 0xC8, DIK_PRIOR = 0xC9, DIK_LEFT = 0xCB, DIK_RIGHT = 0xCD,
  DIK_END = 0xCF, DIK_DOWN = 0xD0, DIK_NEXT = 0xD1, DIK_INSERT = 0xD2, DIK_DELETE = 0xD3,
};

// ---------------------------------------------------------------------------------------------
struct ColorX {
  int r = 255, g = 255, b = 255, a = 255;  // 0 to 255 each
};

// A picture: loaded from a file, or blank of a given size. Owned by whoever made it.
class ImageX {
 public:
  ImageX();
  ~ImageX();
  ImageX(const ImageX&) = delete;
  ImageX& operator=(const ImageX&) = delete;

  // While GameInit runs this only queues the file; the queue is decoded before the first frame.
  // keepAlpha 1 keeps the picture's transparency, 0 draws it opaque. A file that cannot be loaded
  // is reported once on stderr and replaced by a visible placeholder picture; the result says so.
  bool Load(const char* file, int keepAlpha);
  // A blank image of this size (IMAGE_16BIT: RGB565, no alpha plane), for screen copies.
  bool Size(int width, int height, int options = IMAGE_16BIT);
  void Destroy();
  // Both complete a queued load first, so sizes are right during start-up.
  int GetWidth();
  int GetHeight();
  // Mixes every pixel toward its grey value (0.3086 r + 0.6094 g + 0.0820 b), keeping the given
  // share of its colour per channel: 1 keeps the colour, 0 gives grey.
  void AdjustSaturation(float red, float green, float blue);
  // The file name as the game asked for it ("" for a sized image): for traces and messages.
  const std::string& Name() const;
  // Lets go of a loaded picture's pixels while it is not shown; its size stays, and the next draw
  // decodes the file again. Asked during GameInit, the queue decodes it once to check it and keeps
  // only its size. Blank images and images drawn into keep their pixels.
  void Park();
  // Starts decoding a parked picture in the background, so that the draw needing it finds it ready.
  void Prepare();
  // Parks it whenever it has gone undrawn for a few seconds: for a picture only some screens show.
  void ParkWhenUnused();
  // Keeps the picture but lets go of the turned, scaled and screen-format copies the engine made of
  // it to draw it faster: for a picture held while its screen is left, to be drawn again later.
  void DropCopies();
  // Let go, and no decode of it under way.
  bool Parked() const;

  struct Impl;
  Impl* impl() const { return impl_; }

 private:
  Impl* impl_;
};

// The screen as a picture: the destination of normal drawing, and the source of a screen copy.
#define VIEWPORT (static_cast<ImageX*>(nullptr))

// What the two audio handles share; each Handle, SoundX or MusicX, has an Impl of its own.
template <class Handle>
class AudioHandleX {
 public:
  AudioHandleX();
  ~AudioHandleX();
  AudioHandleX(const AudioHandleX&) = delete;
  AudioHandleX& operator=(const AudioHandleX&) = delete;
  bool Load(const char* file);
  void Destroy();
  const std::string& Name() const;
  struct Impl;
  Impl* impl() const { return impl_; }

 private:
  Impl* impl_;
};

// A PCM WAV sound with one voice of its own: playing it again restarts it.
class SoundX : public AudioHandleX<SoundX> {};

// An MP3 music track; one is current at a time and it loops.
class MusicX : public AudioHandleX<MusicX> {};

class EngineCore;

// The engine. The one instance is `GameX`.
class GameXEngine {
 public:
  // ---- state the game reads and writes
  unsigned char keyHeld[256] = {};     // bit 0x80 while the key is down
  unsigned char keyPressed[256] = {};  // bit 0x80 in the first step after the key went down
  unsigned char mousePressed[2] = {};  // [0] left, [1] right; bit 0x80 in the step after the click
  bool KeyHeld(int scanCode) const { return (keyHeld[scanCode] & 0x80) != 0; }
  bool KeyPressed(int scanCode) const { return (keyPressed[scanCode] & 0x80) != 0; }
  // Window client pixels. The client is the view: the engine maps the real window, however large
  // and letterboxed, back to the 800 x 600 view, so clientWidth/clientHeight equal the view's size.
  int mouseX = 0, mouseY = 0;
  int clientWidth = 800, clientHeight = 600;
  int runCounter = 0;        // GameRun calls completed since the loop began
  int cyclesPerSecond = 60;  // steps per second; read anew in every pass
  int screenWidth = 0, screenHeight = 0;

  // ---- start-up
  bool Initialize(const char* title, int flags, int width, int height);

  // ---- one-shot draw settings: each applies to the next draw only
  void SetSourcePart(int x1, int y1, int x2, int y2);
  void SetDrawScale(float scale);
  void SetDrawScale(float scaleX, float scaleY);
  void SetDrawAngle(float degrees);
  void SetDrawColor(ColorX all);  // the four corners alike
  void SetDrawColors(ColorX topLeft, ColorX topRight, ColorX bottomRight, ColorX bottomLeft);
  void SetDrawFlags(int flags);
  void SetTileOffset(float dx, float dy);

  // ---- drawing (to the screen only while GameDraw runs; to an image at any time)
  void DrawImage(ImageX* image, float x, float y);  // at floor(x), floor(y)
  void DrawImageRotated(ImageX* image, float x, float y, float degrees, float scale);
  void FillRect(int x1, int y1, int x2, int y2);  // with the corner colours
  // Outlined text in the engine's font at `size` points (96 dpi). x is where the line begins; with
  // DrawCentered y is the line's vertical centre, else its top.
  void DrawOutlinedText(const char* text, float x, float y, float size);
  void DrawTiled(ImageX* image);  // covers the view at the draw scale, shifted by the tile offset
  // The same with the grid also shifted by (x, y); the rotation centre is accepted for the game's
  // call shape, and TILE_UNSET (the game's -99999) leaves it unset: tiles are never turned.
  void DrawTiled(ImageX* image, float x, float y, float centreX, float centreY);
  void ClearScreen();             // black; allowed in a step too
  void SetDrawDestination(ImageX* image);  // VIEWPORT for the screen

  // ---- sound and music
  void PlaySound(SoundX* sound, float volume, float pan, float rate);
  bool IsSoundPlaying(SoundX* sound);
  void PlayMusic(MusicX* music, float volume, float fadeIn, float tempo, float pitch);
  void StopMusic(MusicX* music, float fadeSeconds);
  void PauseMusic();
  void ResumeMusic();
  bool IsMusicPlaying(MusicX* music);

  // ---- input, randomness
  // View pixels, kept inside the view as a real pointer is; mouseX/mouseY reflect it at once.
  void SetMousePosition(int x, int y);
  // lo + r mod (hi - lo + 1), r 15-bit; calls made while GameDraw runs use a state of their own.
  int GetRandomInt(int lo, int hi);

  // ---- files: reads look in the user directory, then the data directory, folding letter case
  // per path component when the exact name is missing. Empty when the file is found nowhere.
  std::string ResolveReadPath(const std::string& name);
  // Whose copy of a file: the player's (user directory) or the game's own (data directory).
  enum class FileKind { None, User, Data };
  // Whose copy the lookup above finds; None when it is nowhere.
  FileKind FindFile(const std::string& name);
  // The path of that kind's copy only, "" when it has none.
  std::string ResolveReadPath(const std::string& name, FileKind kind);
  // Where a file the game writes ("save.xml", "newlevel.xml") lives: the user directory.
  std::string UserPath(const std::string& name);
  // Writes a user file through a temporary file of its own renamed into place; false (and a
  // message on stderr) when it cannot be written or its name leads out of the user directory.
  bool WriteUserFile(const std::string& name, const std::string& contents);
  // The same with the reason handed back instead of reported.
  bool WriteUserFile(const std::string& name, const std::string& contents, std::string& why);
  // Renames the user's copy of a damaged file to "<its name>.broken" (".broken2" and on, never
  // over another file); its new path in keptAs, or false with the reason.
  bool KeepUserFileAside(const std::string& name, std::string& keptAs, std::string& why);
  // While it lives, no other run sharing the user directory holds the lock of the same name:
  // an advisory lock on "<name>.lock" there, so a read, change and write of a file is not
  // interleaved with another run's. Taking it waits for the run that holds it.
  class UserFileLock {
   public:
    explicit UserFileLock(const std::string& name);
    ~UserFileLock();
    UserFileLock(const UserFileLock&) = delete;
    UserFileLock& operator=(const UserFileLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    // Why it is not held: "" when it is, or when the user directory cannot be written, so that
    // no run can replace a file there.
    const std::string& Why() const { return why_; }

   private:
    int fd_ = -1;
    std::string why_;
  };
  // The one logging helper: a line on stderr, "frostmaw: " + message.
  void Report(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // The engine's inner state, for the engine's own files only.
  EngineCore& Core();

 private:
  EngineCore* core_ = nullptr;  // made on first use, so GameX itself needs no constructor
};

constexpr float TILE_UNSET = -99999.0f;

extern GameXEngine GameX;

// ---------------------------------------------------------------------------------------------
// What the game hands the engine: its entry points, passed from main (engine/gamexhost.h). A null
// entry is skipped, so the engine runs alone in its own tests.
namespace gamex {

struct GameEntryPoints {
  void (*init)() = nullptr;     // once, before the first frame: GameX.Initialize and the loading
  void (*run)() = nullptr;      // one step
  void (*draw)() = nullptr;     // one frame, in the drawing phase
  void (*cleanup)() = nullptr;  // the loop is over
  // Fills "game" and "level" of the headless runner's state dump; the engine fills "engine".
  void (*dumpState)(nlohmann::json& state) = nullptr;
};

// Keeps the engine up while its holder lives; the last holder gone shuts it down. The game object
// holds one, as its destructor, run among the static destructors, still frees pictures.
class Lifetime {
 public:
  Lifetime();
  ~Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
};

}  // namespace gamex

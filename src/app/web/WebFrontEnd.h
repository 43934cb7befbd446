#pragma once
// The browser's front end: the desktop one (SDL2 window on the page's canvas, WebGL2
// renderer, SDL input and sound) with what only a page has around it: the safe area from
// the page's CSS, the page being hidden (focus lost: the game saves and mutes, the loop
// stops), and the state the page's scripts and tests read between frames.
#include "app/FrontEnd.h"

#include <memory>
#include <string>

namespace shelter::app {

class WebFrontEnd final : public FrontEnd {
 public:
  explicit WebFrontEnd(std::unique_ptr<FrontEnd> desktop) : desktop_(std::move(desktop)) {}
  ~WebFrontEnd() override;

  bool BeginFrame(Application& app, InputState& input, float& dt) override;
  void EndFrame(Scene& scene) override;
  void Finish(Scene& scene) override { desktop_->Finish(scene); }
  audio::IAudioDevice* StartAudio(audio::AudioSystem& audio) override { return desktop_->StartAudio(audio); }

  // The page went out of sight or came back (between frames).
  void SetPageVisible(bool visible);
  // The state dump after the last frame, as JSON; empty before the first frame.
  std::string StateJson() const;

  // The one front end of the page, while the run has it.
  static WebFrontEnd* Current();

 private:
  std::unique_ptr<FrontEnd> desktop_;
  Application* app_ = nullptr;
  Scene* scene_ = nullptr;
};

}  // namespace shelter::app

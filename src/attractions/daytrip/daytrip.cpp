/*
 * Runs the lake tour as a loop of clicks and key presses over two scenes, the landing and the
 * beach. A click may open the inventory, set off an event or walk the figure, and a walk that
 * reaches an edge changes the scene. Play does not return: the tour ends in Leave, which hands
 * over to the casino, or in Robbery, which quits the game. The scene, the figure and the bankroll
 * in the services' state carry over from one gesture to the next.
 */
#include "attractions/daytrip/daytrip.h"

#include "attractions/daytrip/boat.h"
#include "attractions/daytrip/events.h"
#include "common/effects/effects.h"
#include "common/effects/wipes.h"
#include "common/saves/cut_short.h"
#include "common/scenes/endings.h"
#include "common/scenes/figure.h"
#include "common/scenes/inventory.h"

namespace krav::daytrip {
namespace {

constexpr int kJettyX = 15;
constexpr int kEndOfBeach = 270;
constexpr Rect kCar = {42, 90, 70, 130};
constexpr int kCarDoorX = 20;
constexpr int kRobbedSeconds = 3;

class Tour {
 public:
  explicit Tour(Services& services)
      : services_(services),
        traveller_(ReadTraveller(services)),
        pictures_(services.files, "daytrip"),
        figure_(services, traveller_.player.female()),
        events_(services, traveller_.player.female()) {}

  [[noreturn]] void Play() {
    Arrive();
    while (true) {
      services_.input.ForgetPresses();
      const Gesture gesture = services_.input.WaitKeyOrClick();
      if (gesture.key == Key::None) {
        TakeClick(gesture);
      } else {
        TakeKey(gesture.key);
      }
    }
  }

  // Money that was found would otherwise reach the disk only in the hotel.
  void SaveFinds() {
    // After a robbery the files have been dealt with already, and must not be written again.
    if (!robbed_) WriteSavedBankroll(services_.files, services_.state.bankroll);
  }

 private:
  void Show(Scene scene) {
    ShowScenePicture(services_.screen, pictures_.Load(static_cast<int>(scene)));
  }

  void Arrive() {
    Show(Scene::Landing);
    // Cut out before the figure appears, while the scene is still freshly drawn.
    const Picture boat = CutOutBoat(services_.screen);
    figure_.Place(kJettyX);
    figure_.Appear();
    figure_.FaceCounter();
    services_.clock.PauseSeconds(1);
    SailPast(services_, boat);
    DrawScene();
  }

  void DrawScene() {
    Show(scene_);
    // Every fresh picture has the boat in it again. Only the open water is wanted here, so the
    // cut-out is dropped.
    if (scene_ == Scene::Landing) CutOutBoat(services_.screen);
    figure_.Appear();
  }

  void Enter(Scene scene) {
    scene_ = scene;
    const int edge = scene == Scene::Beach ? Figure::kLeftEnd : Figure::kRightEnd;
    // A walker comes in at the side that joins the scene just left: the left end of the beach, or
    // the right end of the landing. Until the first click the figure has been moved by keys alone,
    // and stands at kJettyX in either scene.
    figure_.Place(clicked_ ? edge : kJettyX);
    ClosingBoxWipe(services_);
    DrawScene();
  }

  // Keys switch scenes without walking. Right does nothing on the beach, so the robbery can only
  // be reached by clicking.
  void TakeKey(Key key) {
    if (key == Key::Esc) Leave();
    if (key == Key::Right && scene_ == Scene::Landing) Enter(Scene::Beach);
    if (key == Key::Left && scene_ == Scene::Beach) Enter(Scene::Landing);
  }

  // A right press repeats the last left one.
  void TakeClick(const Gesture& gesture) {
    clicked_ = true;
    const SceneClick click(services_.state, services_.input.LastPressPosition());
    const int target = Figure::TargetOf(click);
    if (scene_ == Scene::Landing && click.hits(kCar)) {
      GoToCar();
    } else if (gesture.left && figure_.PocketHit(click)) {
      InventoryScreen(services_, traveller_);
      ClosingBoxWipe(services_);
      DrawScene();
    } else if (figure_.x() <= Figure::kLeftEnd && target <= Figure::kLeftExitTarget) {
      ReachEdge(Side::Left);
    } else {
      // The event is answered before the walk, which may change the scene that was clicked on.
      events_.Answer(scene_, click);
      if (const std::optional<Side> way = figure_.WayTo(target)) Walk(*way, target);
    }
  }

  // False if the figure reached an edge first.
  bool Walk(Side way, int target) {
    if (figure_.Walk(way, target, scene_ == Scene::Beach ? kEndOfBeach : Figure::kRightEnd)) {
      return true;
    }
    ReachEdge(way);
    return false;
  }

  void ReachEdge(Side edge) {
    figure_.Face(edge);
    if (edge == Side::Right) {
      // Robbery does not return, so the next line is reached only from the landing.
      if (scene_ == Scene::Beach) Robbery();
      Enter(Scene::Beach);
    } else if (scene_ == Scene::Beach) {
      Enter(Scene::Landing);
    } else {
      // Nothing lies to the left of the landing, so the figure is put back at the end of the
      // scene.
      figure_.Place(Figure::kLeftEnd);
      DrawScene();
    }
  }

  void GoToCar() {
    // If an edge came first, ReachEdge has already dealt with it and the trip to the car is
    // dropped.
    if (!Walk(Side::Left, kCarDoorX)) return;
    PlayCarDoorSound(services_);
    Leave();
  }

  [[noreturn]] void Leave() {
    ClosingBoxWipe(services_);
    services_.state.location = Location::TravelAndPawnDoors;
    // Lets the slam of the car door finish before the next program takes over.
    services_.sound.WaitSoundEnd();
    services_.HandOver("casino");
  }

  // The files go first, so that closing the window is no escape.
  [[noreturn]] void Robbery() {
    EndTripPenniless(services_.files);
    robbed_ = true;
    services_.state.bankroll = 0;
    // Every other field of the adventure falls back to its default, before the inventory is shown
    // below.
    traveller_.adventure = {.ticketSold = true};

    PlaySplashSound(services_);
    ClosingBoxWipe(services_);
    Show(Scene::Robbery);
    Say(services_, "Susie", "Ha Ha Ha Ha");
    services_.clock.PauseSeconds(kRobbedSeconds);
    InventoryScreen(services_, traveller_);
    ShowStranded(services_, traveller_.player.female(), kRobbedSeconds);
    services_.QuitGame();
  }

  Services& services_;
  // Must stay above figure_ and events_, whose initialisers read the player from it.
  Traveller traveller_;
  ImageArchive pictures_;
  Figure figure_;
  Events events_;
  Scene scene_ = Scene::Landing;
  bool clicked_ = false;
  bool robbed_ = false;
};

}  // namespace

void Run(Services& services) {
  services.ProgramStartup();
  // Declared outside both callbacks, so that SaveFinds still sees whether the robbery took place.
  Tour tour(services);
  SaveIfCutShort([&] { tour.Play(); }, [&] { tour.SaveFinds(); });
}

}  // namespace krav::daytrip

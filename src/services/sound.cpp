/*
 * Starts effects, tones, speech and music on the speaker, and reckons on the pump's clock when
 * they end. Speech and tones pass through queues: Add starts what is due at once, and Advance, run
 * as the pump's background work, starts the rest and returns when it next has something to do. The
 * music's volume is the product of two fades, the one asked for and the dip under speech. Until
 * SoundInit or Beep has opened the speaker, speaker_ is null and requests for clips and music end
 * without a sound.
 */
#include "services/sound.h"

#include "platform/ascii.h"
#include "platform/clip_length.h"

namespace krav {
namespace {

using namespace std::chrono_literals;
using Channel = Speaker::Channel;

constexpr Duration kFadeStep = 25ms;
// The music stays down across the breath between two lines, and then swells again.
constexpr double kMusicUnderSpeech = 0.35;
constexpr Duration kBreath = 700ms;
constexpr Duration kSwell = 600ms;
// Tones asked for faster than they can be played are dropped rather than left to trail behind.
constexpr Duration kLongestToneBacklog = 150ms;
constexpr int kBellHertz = 800;
constexpr Duration kBellLength = 250ms;

}  // namespace

Sound::Sound(Device& device, EventPump& pump, const Drives& drives, const Files& files,
             ChainState& state)
    : device_(device), pump_(pump), drives_(drives), files_(files), state_(state) {
  // The callback is bound to this address, so the object must stay put for as long as the pump may
  // run it.
  pump.SetBackgroundWork([this] { return Advance(); });
}

void Sound::SoundInit() {
  speaker_ = device_.OpenSpeaker();
  state_.soundBoardPresent = state_.musicDevicePresent = state_.digitizedActive =
      speaker_ != nullptr;
}

Heard Sound::PlaySoundEffect(const Effect& effect) {
  const Clip* clip = nullptr;
  if (!effect.clip.empty()) {
    const std::string name(effect.clip);
    clip = Find("effects\\" + name);
    // A loop already under way counts as heard, but is neither started again nor noted a second
    // time.
    if (clip && clip == loop_) return Heard::Clip;
    device_.Note({.kind = Happening::Kind::Effect, .name = name, .found = clip != nullptr});
  }
  if (!speaker_) return Heard::Nothing;

  if (state_.soundsMode == SoundsMode::PcSpeaker && effect.hertz > 0) {
    QueueTone(effect.hertz, std::chrono::round<Duration>(effect.seconds * 1s));
    return Heard::Tone;
  }
  if (state_.soundsMode != SoundsMode::Digitized || !clip) return Heard::Nothing;
  speaker_->PlayClip(effect.loops ? Channel::Loop : Channel::Effects, clip->file, 1);
  if (effect.loops) {
    loop_ = clip;
    // A loop has no end of its own, so SoundBusy goes by loop_ and WaitSoundEnd by this time.
    firstRoundEnd_ = pump_.Now() + clip->length;
  } else {
    // A short effect must not cut the wait for a longer one: if one ends at 2 s, another ending at
    // 1.5 s leaves 2 s standing.
    effectsEnd_ = std::max(effectsEnd_, pump_.Now() + clip->length);
  }
  return Heard::Clip;
}

void Sound::EndSoundLoop() {
  firstRoundEnd_ = {};
  // loop_ is set only after speaker_ has been found open, so no test for null is needed here.
  if (std::exchange(loop_, nullptr)) speaker_->Stop(Channel::Loop);
}

void Sound::Beep() {
  if (!speaker_) speaker_ = device_.OpenSpeaker();
  if (speaker_ && !WantsSilence()) QueueTone(kBellHertz, kBellLength);
}

bool Sound::SpeakClip(std::string_view speaker, std::string_view name) {
  const Clip* clip = speaker.empty()
                         ? nullptr
                         : Find("voices\\" + std::string(speaker) + "\\" + std::string(name));
  device_.Note({.kind = Happening::Kind::Voice,
                .name = std::string(name),
                .speaker = std::string(speaker),
                .found = clip != nullptr});
  // The line has been noted for the device by now, so one that is muted or missing is still
  // reported.
  if (!speaker_ || !clip || state_.voiceVolume == 0) return false;

  const double volume = static_cast<double>(state_.voiceVolume) / kMaxVoiceVolume;
  speech_.Add(pump_.Now(), clip->length,
              [this, clip, volume] { speaker_->PlayClip(Channel::Voice, clip->file, volume); });
  // Add has already moved speech_.end past this clip. If that is now 10 s, the music stays at 0.35
  // until 10.7 s and is back at 11.3 s; a further line simply puts both times off.
  duck_ = {kMusicUnderSpeech, 1, speech_.end + kBreath, speech_.end + kBreath + kSwell};
  return true;
}

bool Sound::SoundBusy() const { return loop_ || pump_.Now() < std::max(speech_.end, effectsEnd_); }

Duration Sound::SpeechLeft() const { return std::max(speech_.end - pump_.Now(), Duration::zero()); }

void Sound::WaitSoundEnd() {
  pump_.SleepUntil(std::max({speech_.end, effectsEnd_, firstRoundEnd_}));
}

void Sound::StopSound() {
  if (!speaker_) return;
  EndSoundLoop();
  // Lines still waiting are dropped with the queue, and without duck_ the music returns to its own
  // level at the next AdvanceMusic.
  speech_ = {};
  duck_ = {};
  effectsEnd_ = {};
  speaker_->Stop(Channel::Voice);
  speaker_->Stop(Channel::Effects);
}

bool Sound::StartMusic(std::string_view file) {
  // A name without a dot is taken whole, as rfind then returns npos.
  const Clip* tune = Find("music\\" + std::string(file.substr(0, file.rfind('.'))));
  device_.Note(
      {.kind = Happening::Kind::Music, .name = std::string(file), .found = tune != nullptr});
  // The old tune ends even if the new one is missing or unwanted.
  StopMusic();
  if (!speaker_ || !tune || !WantsMusic()) return false;

  // Set before the tune starts, so that its first notes are not too loud. fade_ outlasts a tune:
  // after a fade to 0 the next one is silent until FadeMusic raises it.
  ApplyMusicVolume(pump_.Now());
  speaker_->PlayMusic(tune->file);
  musicEnd_ = pump_.Now() + tune->length;
  return state_.musicPlaying = true;
}

bool Sound::MusicStillPlaying() const { return pump_.Now() < musicEnd_; }

void Sound::FadeMusic(int volume, Duration length) {
  const Duration now = pump_.Now();
  // Starting from the volume reached so far keeps a fade that interrupts another from jumping.
  fade_ = {fade_.volumeAt(now), volume / 100.0, now, now + length};
}

void Sound::StopMusic() {
  if (MusicStillPlaying()) speaker_->StopMusic();
  musicEnd_ = {};
  state_.musicPlaying = false;
}

const Sound::Clip* Sound::Find(const std::string& name) {
  // A missing clip is remembered too, as an empty entry, so the disc is searched once for each
  // name. Entries are never erased and a map does not move them, so queued lines and loop_ may
  // hold pointers to them.
  const auto [known, isNew] = clips_.try_emplace(LowerCase(name));
  if (isNew) {
    const auto file = drives_.HostPath(files_.MediaFilePath(name + ".ogg"));
    const auto length = file ? ClipLength(*file) : std::nullopt;
    if (length) known->second = {*file, *length};
  }
  return known->second ? &*known->second : nullptr;
}

void Sound::QueueTone(int hertz, Duration length) {
  // Of three 100 ms tones asked for at once, the second finds 100 ms waiting and is queued; the
  // third finds 200 ms and is dropped.
  if (tones_.end > pump_.Now() + kLongestToneBacklog) return;
  tones_.Add(pump_.Now(), length, [this, hertz, length] { speaker_->PlayTone(hertz, length); });
}

bool Sound::WantsSilence() const {
  return state_.playerNumber != 0 && state_.soundsMode == SoundsMode::None &&
         state_.voiceVolume == 0;
}

bool Sound::WantsMusic() const { return state_.playerNumber == 0 || state_.musicWanted; }

Duration Sound::Advance() {
  const Duration now = pump_.Now();
  return std::min({speech_.Advance(now), tones_.Advance(now), AdvanceMusic(now)});
}

Duration Sound::AdvanceMusic(Duration now) {
  if (MusicStillPlaying() && !WantsMusic()) StopMusic();
  if (!MusicStillPlaying()) {
    // A tune that has come to its end is no longer playing, and nobody can turn it off.
    state_.musicPlaying = false;
    return kNever;
  }
  ApplyMusicVolume(now);
  // While a fade or a dip lasts, the volume needs setting every step; otherwise nothing happens
  // before the tune ends.
  return now < std::max(fade_.end, duck_.end) ? now + kFadeStep : musicEnd_;
}

void Sound::ApplyMusicVolume(Duration now) {
  speaker_->SetMusicVolume(fade_.volumeAt(now) * duck_.volumeAt(now));
}

void Sound::Queue::Add(Duration now, Duration length, std::function<void()> start) {
  // After a lull `end` lies in the past; raising it to now keeps the new sound from being timed
  // too early.
  end = std::max(end, now);
  starts.emplace_back(end, std::move(start));
  end += length;
  Advance(now);
}

Duration Sound::Queue::Advance(Duration now) {
  for (; !starts.empty() && starts.front().first <= now; starts.pop_front()) {
    starts.front().second();
  }
  return starts.empty() ? kNever : starts.front().first;
}

double Sound::Fade::volumeAt(Duration now) const {
  // Testing the end first makes a fade of no length jump to its target, and keeps the division
  // below from meeting zero.
  if (now >= end) return to;
  if (now <= start) return from;
  // The 1.0 keeps the division from being a whole-number one, which would give 0 all the way.
  // Halfway from 0.35 to 1 this yields 0.675.
  return from + (to - from) * (1.0 * (now - start) / (end - start));
}

}  // namespace krav

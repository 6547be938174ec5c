/*
 * Shows one loading screen at a time, as a playlist of movies timed by the frame clock.
 * SetupLoadingScreen stores the attributes, PlayMovie takes them over and starts the list, and
 * Tick moves through it. The screen ends by StopMovie, or once loading is reported finished and
 * the attributes allow it. The module ties this to map loads: the pre-load event starts a prepared
 * screen and the post-load event reports loading finished. Module and accessors share one static
 * player.
 */
#include "MoviePlayer/MoviePlayer.h"

#include "Content/ContentValue.h"
#include "Engine/World.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Tickable.h"
#include "UObject/CoreUObjectDelegates.h"

DEFINE_LOG_CATEGORY_STATIC(LogMoviePlayer, Log, All);

// The sidecar file comes first: for "Intro.mp4" a valid "Intro.mp4.json" gives the duration even
// when the movie itself is absent. A malformed sidecar is a failure, not a reason to fall back to
// DefaultMovieSeconds. OutSeconds is written only on success.
bool IGameMoviePlayer::FindMovieDuration(const FString& MovieFile, double& OutSeconds)
{
	const FString InfoFile = MovieFile + TEXT(".json");
	if (FPaths::FileExists(InfoFile))
	{
		FString Text;
		FString Error;
		FContentValue Document;
		if (!FFileHelper::LoadFileToString(Text, *InfoFile) || !FContentValue::Parse(Text, Document, Error) || !Document.IsObject())
		{
			UE_LOG(LogMoviePlayer, Error, TEXT("%s: not a JSON object %s"), *InfoFile, *Error);
			return false;
		}
		const FContentValue* Duration = Document.Find(TEXT("Duration"));
		if (!Duration || !Duration->IsNumber() || Duration->AsNumber() < 0.0)
		{
			UE_LOG(LogMoviePlayer, Error, TEXT("%s: Duration: expected seconds (a number, 0 or more)"), *InfoFile);
			return false;
		}
		OutSeconds = Duration->AsNumber();
		return true;
	}
	if (FPaths::FileExists(MovieFile))
	{
		OutSeconds = DefaultMovieSeconds;
		return true;
	}
	return false;
}

namespace MoviePlayerPrivate
{
// Plays loading-screen movies on the frame clock; see MoviePlayer.h.
class FGameMoviePlayer final : public IGameMoviePlayer, public FTickableGameObject
{
public:
	void SetupLoadingScreen(const FLoadingScreenAttributes& InLoadingScreenAttributes) override
	{
		// Kept apart from Attributes, so the next screen can be prepared while the current one is
		// still playing.
		PreparedAttributes = InLoadingScreenAttributes;
		bPrepared = PreparedAttributes.IsValid();
	}

	bool LoadingScreenIsPrepared() const override { return bPrepared; }

	bool PlayMovie() override
	{
		if (!bPrepared || bPlaying)
		{
			return false;
		}
		Attributes = PreparedAttributes;
		// A setup is used up by one showing; another needs a new SetupLoadingScreen.
		bPrepared = false;
		bPlaying = true;
		bLoadingFinished = false;
		ScreenSeconds = 0.0;
		StartMovie(0);
		OnMoviePlaybackStartedDelegate.Broadcast();
		return true;
	}

	void StopMovie() override
	{
		if (bPlaying)
		{
			// Ends the screen at once, whatever the minimum display time or the loading state.
			Finish();
		}
	}

	void WaitForMovieToFinish(bool /*bAllowEngineTick*/) override
	{
		if (bPlaying)
		{
			// Does not block: it records that loading is over and finishes now if allowed;
			// otherwise later ticks check again.
			bLoadingFinished = true;
			FinishIfDone();
		}
	}

	bool IsLoadingFinished() const override { return bLoadingFinished; }
	bool IsMovieCurrentlyPlaying() const override { return bPlaying; }
	bool MovieStreamingIsPrepared() const override { return bPrepared && PreparedAttributes.MoviePaths.Num() > 0; }
	bool WillAutoCompleteWhenLoadFinishes() override { return bPlaying && Attributes.bAutoCompleteWhenLoadingCompletes; }

	FString GetMovieName() override
	{
		return bPlaying && Attributes.MoviePaths.IsValidIndex(MovieIndex) ? Attributes.MoviePaths[MovieIndex] : FString();
	}

	bool IsLastMovieInPlaylist() override { return MovieIndex >= Attributes.MoviePaths.Num() - 1; }
	double GetMovieTime() const override { return MovieSeconds; }

	// FTickableGameObject: movies run on while the game is paused.
	void Tick(float DeltaTime) override
	{
		if (!bPlaying || DeltaTime <= 0.f)
		{
			return;
		}
		// Counts the whole screen, including time after the last movie, because the minimum
		// display time is measured against it.
		ScreenSeconds += DeltaTime;
		if (MovieIndex < Attributes.MoviePaths.Num())
		{
			MovieSeconds += DeltaTime;
			// A loop, because one long frame can pass several short movies.
			while (MovieIndex < Attributes.MoviePaths.Num() && MovieSeconds >= MovieDuration)
			{
				const double Overshoot = MovieSeconds - MovieDuration;
				const bool bLoop = Attributes.PlaybackType != MT_Normal;
				const bool bLastMovie = MovieIndex + 1 >= Attributes.MoviePaths.Num();
				// Looped plays the whole list again; loading-loop repeats the last movie.
				int32 Next = MovieIndex + 1;
				if (bLastMovie && bLoop)
				{
					Next = Attributes.PlaybackType == MT_Looped ? 0 : MovieIndex;
				}
				// Repeating a movie of zero length would use up no time, so this while would never
				// end.
				if (bLoop && MovieDuration <= 0.0)
				{
					break;
				}
				StartMovie(Next);
				// StartMovie resets the time, so the overshoot is put back after it: 5.25 s into a
				// 5 s movie starts the next one at 0.25 s.
				MovieSeconds = Next < Attributes.MoviePaths.Num() ? Overshoot : 0.0;
			}
		}
		FinishIfDone();
	}

	bool IsTickableWhenPaused() const override { return true; }
	ETickableTickType GetTickableTickType() const override { return ETickableTickType::Always; }

	void HandlePreLoadMap(const FString& /*MapName*/)
	{
		// Listeners get their chance to call SetupLoadingScreen before bPrepared is tested.
		OnPrepareLoadingScreenDelegate.Broadcast();
		if (bPrepared && !bPlaying)
		{
			PlayMovie();
		}
	}

	void HandlePostLoadMap(UWorld* /*World*/)
	{
		WaitForMovieToFinish(false);
	}

	FDelegateHandle PreLoadMapHandle;
	FDelegateHandle PostLoadMapHandle;

private:
	void StartMovie(int32 Index)
	{
		MovieIndex = Index;
		MovieSeconds = 0.0;
		MovieDuration = 0.0;
		// An index equal to the number of movies is expected here and means the list is done; an
		// empty list is done from the start.
		if (!Attributes.MoviePaths.IsValidIndex(Index))
		{
			return;
		}
		const FString File = FPaths::Combine(FPaths::ProjectContentDir(), TEXT("Movies"), Attributes.MoviePaths[Index]);
		if (!FindMovieDuration(File, MovieDuration))
		{
			UE_LOG(LogMoviePlayer, Warning, TEXT("Movie '%s' not found (%s); skipped"), *Attributes.MoviePaths[Index], *File);
			// Zero length lets a normal playlist move past a missing movie on the next tick.
			MovieDuration = 0.0;
		}
	}

	void FinishIfDone()
	{
		if (!bPlaying || !bLoadingFinished)
		{
			return;
		}
		const bool bMinimumShown = ScreenSeconds >= double(Attributes.MinimumLoadingScreenDisplayTime);
		const bool bMoviesDone = MovieIndex >= Attributes.MoviePaths.Num();
		// Auto-complete cuts movies short and takes precedence over bWaitForManualStop. With a 5 s
		// minimum and loading done at 2 s, such a screen stays until 5 s. Without auto-complete, a
		// looping list that has movies never counts as done and needs StopMovie.
		if (bMinimumShown && (Attributes.bAutoCompleteWhenLoadingCompletes || (bMoviesDone && !Attributes.bWaitForManualStop)))
		{
			Finish();
		}
	}

	void Finish()
	{
		// Cleared before the broadcast, so a handler may call PlayMovie for another prepared
		// screen.
		bPlaying = false;
		bLoadingFinished = true;
		MovieIndex = Attributes.MoviePaths.Num();
		OnMoviePlaybackFinishedDelegate.Broadcast();
	}

	FLoadingScreenAttributes PreparedAttributes;
	FLoadingScreenAttributes Attributes;
	bool bPrepared = false;
	bool bPlaying = false;
	// True at first, as no load is being waited for until a screen starts.
	bool bLoadingFinished = true;
	int32 MovieIndex = 0;
	double MovieSeconds = 0.0;
	double MovieDuration = 0.0;
	double ScreenSeconds = 0.0;
};

FGameMoviePlayer& GetInstance()
{
	static FGameMoviePlayer Instance;
	return Instance;
}

// Starts and ends loading screens around map loads.
class FMoviePlayerModule : public IModuleInterface
{
public:
	void StartupModule() override
	{
		FGameMoviePlayer& Player = GetInstance();
		// AddRaw does not track the player's lifetime; the static instance outlives the binding,
		// and the handle is kept for ShutdownModule to remove it.
		Player.PreLoadMapHandle = FCoreUObjectDelegates::PreLoadMap.AddRaw(&Player, &FGameMoviePlayer::HandlePreLoadMap);
		Player.PostLoadMapHandle = FCoreUObjectDelegates::PostLoadMapWithWorld.AddRaw(&Player, &FGameMoviePlayer::HandlePostLoadMap);
	}

	void ShutdownModule() override
	{
		FGameMoviePlayer& Player = GetInstance();
		FCoreUObjectDelegates::PreLoadMap.Remove(Player.PreLoadMapHandle);
		FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(Player.PostLoadMapHandle);
	}
};
}

IMPLEMENT_MODULE(MoviePlayerPrivate::FMoviePlayerModule, MoviePlayer)

IGameMoviePlayer* GetMoviePlayer()
{
	return &MoviePlayerPrivate::GetInstance();
}

IGameMoviePlayer& GetMoviePlayerRef()
{
	return MoviePlayerPrivate::GetInstance();
}

bool IsMoviePlayerEnabled()
{
	return true;
}

// The headless game program: boots the engine into a map, runs the frame loop and the console
// commands it was given, prints an account of the run and shuts down cleanly.
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/ConsoleExec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

namespace LaunchMain
{
// Exit codes: 0 a completed run, 1 the engine failed to start, 2 a bad command line or map.
constexpr int32 ExitOk = 0;
constexpr int32 ExitEngineFailed = 1;
constexpr int32 ExitBadUsage = 2;

// Console replies go to standard output, one line each.
class FStdoutDevice : public FOutputDevice
{
public:
	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override
	{
		std::printf("%s\n", V);
	}
};

struct FOptions
{
	FString Map;
	int32 Frames = -1;
	double Seconds = -1.0;
	TArray<FString> ExecCmds;
	bool bConsole = false;
	FString SavedDir;
	FString ProjectDir;
	// "Name=Value" words without a dash: switches the game reads from the command line.
	TArray<FString> GameSwitches;
};

const TCHAR* const Usage =
	TEXT("usage: CorvaneSablewick [-map=/Game/Path/Map[?Key=Value...]] [-frames=N | -seconds=S]\n")
	TEXT("                        [-ExecCmds=\"cmd1,cmd2\"] [-console] [-saved=<folder>] [-ProjectDir=<folder>]\n")
	TEXT("                        [Name=Value ...  (switches for the game, e.g. GamepadDebug=1)]");

// "-Key=value" (any case): true and the value when Arg is that option.
bool MatchValue(const FString& Arg, const TCHAR* Key, FString& OutValue)
{
	const FString Prefix = FString(TEXT("-")) + Key + TEXT("=");
	if (!Arg.StartsWith(Prefix, ESearchCase::IgnoreCase))
	{
		return false;
	}
	OutValue = Arg.RightChop(Prefix.Len());
	if (OutValue.Len() >= 2 && OutValue.StartsWith(TEXT("\"")) && OutValue.EndsWith(TEXT("\"")))
	{
		OutValue = OutValue.Mid(1, OutValue.Len() - 2);
	}
	return true;
}

// "Name=Value" with a name of letters, digits and '_' (no dash): a switch for the game.
bool IsGameSwitch(const FString& Arg)
{
	int32 EqualsAt = INDEX_NONE;
	if (!Arg.FindChar(TEXT('='), EqualsAt) || EqualsAt == 0)
	{
		return false;
	}
	// The program's own options take their dash: "map=" alone must not slip past their checks.
	const FString Name = Arg.Left(EqualsAt);
	for (const TCHAR* Own : {TEXT("map"), TEXT("frames"), TEXT("seconds"), TEXT("ExecCmds"), TEXT("saved"), TEXT("ProjectDir"), TEXT("console")})
	{
		if (Name.Equals(Own, ESearchCase::IgnoreCase))
		{
			return false;
		}
	}
	for (int32 Index = 0; Index < EqualsAt; ++Index)
	{
		const TCHAR Char = Arg[Index];
		if (!FChar::IsAlnum(Char) && Char != TEXT('_'))
		{
			return false;
		}
	}
	return !Arg.Contains(TEXT(" ")) && !Arg.Contains(TEXT("\""));
}

// Limits of a run's length: beyond them a run is a typo, not a plan.
constexpr int64 MaxFrames = 100000000;
constexpr double MaxSeconds = 1000000.0;

// A whole number, 0 or more, of any size (the caller checks its limit).
bool ParseWholeNumber(const FString& Text, int64& Out)
{
	if (Text.IsEmpty() || !Text.IsNumeric() || Text.Contains(TEXT(".")) || Text.StartsWith(TEXT("-")))
	{
		return false;
	}
	// strtoll saturates on overflow, which the limit check then catches.
	Out = std::strtoll(*Text, nullptr, 10);
	return Out >= 0;
}

// A number of seconds, 0 or more; too large to hold counts as past any limit.
bool ParseSeconds(const FString& Text, double& Out)
{
	if (Text.IsEmpty() || !Text.IsNumeric() || Text.StartsWith(TEXT("-")))
	{
		return false;
	}
	Out = std::strtod(*Text, nullptr);
	if (std::isnan(Out) || Out < 0.0)
	{
		return false;
	}
	return true;
}

// Splits the commands on ',' and ';' (both separators are accepted), dropping empty entries.
void SplitCommands(const FString& Text, TArray<FString>& Out)
{
	FString Current;
	auto Flush = [&]()
	{
		const FString Command = Current.TrimStartAndEnd();
		if (!Command.IsEmpty())
		{
			Out.Add(Command);
		}
		Current.Reset();
	};
	// Separators are ASCII, so the bytes are walked and other characters copied whole.
	for (const TCHAR Char : Text)
	{
		if (Char == TEXT(',') || Char == TEXT(';'))
		{
			Flush();
		}
		else
		{
			Current.AppendChar(Char);
		}
	}
	Flush();
}

// Every argument must be a known option with a valid value; the first problem is reported.
bool ParseOptions(int32 ArgC, char** ArgV, FOptions& Out, FString& OutError)
{
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const FString Arg(ArgV[Index]);
		FString Value;
		if (MatchValue(Arg, TEXT("map"), Value))
		{
			if (!Value.StartsWith(TEXT("/")) || Value.Len() < 2 || Value.Contains(TEXT("..")) || Value.Contains(TEXT(" ")))
			{
				OutError = FString::Printf(TEXT("bad -map= value '%s': give a package path such as /Game/Maps/MAP_StartingMap, optionally followed by ?Key=Value options"), *Value);
				return false;
			}
			Out.Map = Value;
		}
		else if (MatchValue(Arg, TEXT("frames"), Value))
		{
			int64 Frames = 0;
			if (!ParseWholeNumber(Value, Frames))
			{
				OutError = FString::Printf(TEXT("bad -frames= value '%s': give a whole number of frames (0 or more)"), *Value);
				return false;
			}
			if (Frames > MaxFrames)
			{
				OutError = FString::Printf(TEXT("bad -frames= value '%s': at most %lld frames"), *Value, static_cast<long long>(MaxFrames));
				return false;
			}
			Out.Frames = static_cast<int32>(Frames);
		}
		else if (MatchValue(Arg, TEXT("seconds"), Value))
		{
			double Seconds = 0.0;
			if (!ParseSeconds(Value, Seconds))
			{
				OutError = FString::Printf(TEXT("bad -seconds= value '%s': give a number of seconds (0 or more)"), *Value);
				return false;
			}
			if (!(Seconds <= MaxSeconds))
			{
				OutError = FString::Printf(TEXT("bad -seconds= value '%s': at most %.0f seconds"), *Value, MaxSeconds);
				return false;
			}
			Out.Seconds = Seconds;
		}
		else if (MatchValue(Arg, TEXT("ExecCmds"), Value))
		{
			SplitCommands(Value, Out.ExecCmds);
		}
		else if (MatchValue(Arg, TEXT("saved"), Value))
		{
			if (Value.IsEmpty())
			{
				OutError = TEXT("bad -saved= value: give the folder saved data goes to");
				return false;
			}
			Out.SavedDir = Value;
		}
		else if (MatchValue(Arg, TEXT("ProjectDir"), Value))
		{
			if (Value.TrimStartAndEnd().IsEmpty())
			{
				OutError = TEXT("bad -ProjectDir= value: give the project folder (the one holding Config/ and Content/)");
				return false;
			}
			Out.ProjectDir = Value;
		}
		else if (Arg.Equals(TEXT("-console"), ESearchCase::IgnoreCase))
		{
			Out.bConsole = true;
		}
		else if (IsGameSwitch(Arg))
		{
			Out.GameSwitches.Add(Arg);
		}
		else
		{
			OutError = FString::Printf(TEXT("unknown option '%s'"), *Arg);
			return false;
		}
	}
	if (Out.Frames >= 0 && Out.Seconds >= 0.0)
	{
		OutError = TEXT("give -frames= or -seconds=, not both");
		return false;
	}
	return true;
}

// The command line the engine loop reads: the map, the saved-data and project folders.
FString BuildEngineCommandLine(const FOptions& Options)
{
	FString Line;
	auto AddValue = [&Line](const TCHAR* Key, const FString& Value)
	{
		if (!Value.IsEmpty())
		{
			Line += FString::Printf(TEXT("%s-%s=\"%s\""), Line.IsEmpty() ? TEXT("") : TEXT(" "), Key, *Value);
		}
	};
	AddValue(TEXT("ProjectDir"), Options.ProjectDir);
	AddValue(TEXT("saved"), Options.SavedDir);
	AddValue(TEXT("map"), Options.Map);
	for (const FString& Switch : Options.GameSwitches)
	{
		Line += (Line.IsEmpty() ? TEXT("") : TEXT(" ")) + Switch;
	}
	return Line;
}

UWorld* GetGameWorld()
{
	return GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
}

// One console line: through the first player's exec chain when there is a player, else the plain console.
void RunConsoleLine(const FString& Command)
{
	std::printf("> %s\n", *Command);
	UWorld* World = GetGameWorld();
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	if (Controller)
	{
		const FString Output = Controller->ConsoleCommand(Command, false);
		if (!Output.IsEmpty())
		{
			std::printf("%s%s", *Output, Output.EndsWith(TEXT("\n")) ? "" : "\n");
		}
		return;
	}
	FStdoutDevice Out;
	ExecuteConsoleCommand(*Command, Out, World, {});
}

void PrintAccount(int32 FramesRun)
{
	UWorld* World = GetGameWorld();
	std::printf("CorvaneSablewick\n");
	if (!World)
	{
		std::printf("  map: none\n");
		std::printf("  frames: %d\n", FramesRun);
		return;
	}
	const FString Url = World->URL.ToString();
	std::printf("  map: %s\n", *World->GetMapName());
	std::printf("  url: %s\n", *Url);

	// Sorted by class name so the account reads the same every run.
	std::map<std::string, int32> CountByClass;
	int32 NumActors = 0;
	for (FActorIterator It(World); It; ++It)
	{
		AActor* Actor = *It;
		if (!IsValid(Actor))
		{
			continue;
		}
		++NumActors;
		++CountByClass[std::string(*Actor->GetClass()->GetName())];
	}
	std::printf("  actors: %d\n", NumActors);
	for (const auto& Entry : CountByClass)
	{
		std::printf("    %s: %d\n", Entry.first.c_str(), Entry.second);
	}
	// The player's objects that are not actors.
	const APlayerController* Controller = World->GetFirstPlayerController();
	const ULocalPlayer* LocalPlayer = Controller ? Cast<ULocalPlayer>(Controller->Player.Get()) : nullptr;
	auto ClassName = [](const UObject* Object) { return Object ? Object->GetClass()->GetName() : FString(TEXT("none")); };
	std::printf("  local player: %s (viewport client %s, player input %s)\n", *ClassName(LocalPlayer),
		*ClassName(GEngine->GameViewport), *ClassName(Controller ? Controller->PlayerInput.Get() : nullptr));
	std::printf("  frames: %d\n", FramesRun);
	std::printf("  game time: %.3f s\n", World->GetTimeSeconds());
	std::printf("  saved: %s\n", *FPaths::ProjectSavedDir());
}

int32 Run(int32 ArgC, char** ArgV)
{
	FOptions Options;
	FString Error;
	if (!ParseOptions(ArgC, ArgV, Options, Error))
	{
		std::fprintf(stderr, "CorvaneSablewick: %s\n%s\n", *Error, Usage);
		return ExitBadUsage;
	}

	FEngineLoop EngineLoop;
	if (EngineLoop.PreInit(*BuildEngineCommandLine(Options)) != 0)
	{
		std::fprintf(stderr, "CorvaneSablewick: %s\n", *EngineLoop.GetInitError());
		return Options.ProjectDir.IsEmpty() ? ExitEngineFailed : ExitBadUsage;
	}

	// A missing map is the caller's mistake: say so before anything loads.
	FString MapName = Options.Map.IsEmpty() ? GEngine->GameDefaultMap : Options.Map;
	int32 OptionsAt = INDEX_NONE;
	if (MapName.FindChar(TEXT('?'), OptionsAt))
	{
		MapName.LeftInline(OptionsAt);
	}
	if (MapName.IsEmpty())
	{
		std::fprintf(stderr, "CorvaneSablewick: no map to play: give -map= or set GameDefaultMap in [/Script/EngineSettings.GameMapsSettings] of %s\n",
			*(FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini")));
		EngineLoop.Exit();
		return ExitBadUsage;
	}
	const FString RequestedMap = MapName;
	if (!GEngine->MakeSureMapNameIsValid(MapName))
	{
		FString Filename;
		const FString Where = FPackageName::TryConvertLongPackageNameToFilename(RequestedMap, Filename, TEXT(".json"))
			? FString::Printf(TEXT("no file %s"), *Filename) : FString(TEXT("no such asset under Content/"));
		std::fprintf(stderr, "CorvaneSablewick: map '%s' not found (%s)\n", *RequestedMap, *Where);
		EngineLoop.Exit();
		return ExitBadUsage;
	}

	if (EngineLoop.Init() != 0)
	{
		std::fprintf(stderr, "CorvaneSablewick: %s\n", *EngineLoop.GetInitError());
		EngineLoop.Exit();
		return ExitBadUsage;
	}

	for (const FString& Command : Options.ExecCmds)
	{
		RunConsoleLine(Command);
	}

	int32 FramesToRun = 60;
	if (Options.Frames >= 0)
	{
		FramesToRun = Options.Frames;
	}
	else if (Options.Seconds >= 0.0)
	{
		FramesToRun = static_cast<int32>(std::ceil(Options.Seconds / EngineLoop.GetFixedDeltaSeconds() - 1e-9));
	}
	int32 FramesRun = 0;
	for (; FramesRun < FramesToRun && !FEngineLoop::IsEngineExitRequested(); ++FramesRun)
	{
		EngineLoop.Tick();
	}

	// Each typed line runs, then one frame passes so its effects (a travel, a timer) take place.
	if (Options.bConsole)
	{
		std::string Line;
		while (!FEngineLoop::IsEngineExitRequested() && std::getline(std::cin, Line))
		{
			const FString Command = FString(Line.c_str()).TrimStartAndEnd();
			if (Command.IsEmpty())
			{
				continue;
			}
			RunConsoleLine(Command);
			if (!FEngineLoop::IsEngineExitRequested())
			{
				EngineLoop.Tick();
				++FramesRun;
			}
		}
	}

	PrintAccount(FramesRun);
	EngineLoop.Exit();
	if (GConfig)
	{
		GConfig->Flush();
	}
	FQueuedThreadPool::ShutdownGlobalPool();
	return ExitOk;
}
}

int main(int ArgC, char** ArgV)
{
	return LaunchMain::Run(ArgC, ArgV);
}

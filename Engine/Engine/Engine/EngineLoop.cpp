#include "Engine/EngineLoop.h"

#include "Engine/Engine.h"
#include "Engine/FrameStatistics.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformTime.h"
#include "HAL/ThreadManager.h"
#include "Logging/OnScreenMessages.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/CoreDelegates.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Misc/QueuedThreadPool.h"
#include "Modules/ModuleManager.h"
#include "SaveGameSystem.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

uint64 GFrameCounter = 0;

namespace EngineLoopPrivate
{
bool bMainLoopRunning = false;
bool bExitRequested = false;

// Reads "-Key=value" as one command-line word (quotes removed), so map URLs keep their ',' and '?'.
bool ReadWordValue(const TCHAR* CmdLine, const TCHAR* Key, FString& OutValue)
{
	const int32 KeyLen = FCString::Strlen(Key);
	const TCHAR* Cursor = CmdLine;
	FString Word;
	while (FParse::Token(Cursor, Word, false))
	{
		const TCHAR* Text = *Word;
		if (*Text == TEXT('-') || *Text == TEXT('/'))
		{
			++Text;
		}
		if (FCString::Strnicmp(Text, Key, KeyLen) == 0)
		{
			FString Value(Text + KeyLen);
			Value.ReplaceInline(TEXT("\""), TEXT(""));
			OutValue = Value;
			return true;
		}
	}
	return false;
}

// The project folder of -ProjectDir=: it must exist and hold Config/DefaultEngine.ini, the file
// start-up reads first; otherwise OutError says which folder or file is missing.
bool UseProjectDir(const FString& Value, FString& OutError)
{
	const FString Given = Value.TrimStartAndEnd();
	if (Given.IsEmpty())
	{
		OutError = TEXT("-ProjectDir= needs the project folder (the one holding Config/ and Content/)");
		return false;
	}
	const FString Folder = FPaths::ConvertRelativePathToFull(Given);
	if (!IFileManager::Get().DirectoryExists(*Folder))
	{
		OutError = FString::Printf(TEXT("project folder '%s' does not exist"), *Folder);
		return false;
	}
	if (!FPaths::SetProjectDir(Folder))
	{
		OutError = FString::Printf(TEXT("bad project folder '%s'"), *Given);
		return false;
	}
	const FString EngineIni = FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini");
	if (!FPaths::FileExists(EngineIni))
	{
		OutError = FString::Printf(TEXT("project folder '%s' has no Config/DefaultEngine.ini (looked for %s)"), *Folder, *EngineIni);
		return false;
	}
	return true;
}
}

FEngineLoop::~FEngineLoop()
{
	if (bPreInitialized)
	{
		Exit();
	}
}

// The start-up order the game relies on: paths and config before anything reads them, console
// variables from ini before modules register theirs, modules before the engine object.
int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
	if (bPreInitialized)
	{
		return 0;
	}
	InitError.Reset();
	SetGameThreadId();
	FCommandLine::Set(CmdLine ? CmdLine : TEXT(""));

	FString Value;
	if (EngineLoopPrivate::ReadWordValue(FCommandLine::Get(), TEXT("ProjectDir="), Value) && !EngineLoopPrivate::UseProjectDir(Value, InitError))
	{
		return 1;
	}
	if (EngineLoopPrivate::ReadWordValue(FCommandLine::Get(), TEXT("saved="), Value))
	{
		if (Value.IsEmpty())
		{
			InitError = TEXT("-saved= needs a folder");
			return 1;
		}
		FPaths::SetProjectSavedDirOverride(Value);
	}
	// Slot writes a kill cut off leave temporaries; none of this run's has started yet.
	FGenericSaveGameSystem::Get().RemoveStaleTemporaries();

	if (!GConfig)
	{
		FConfigCacheIni::InitializeConfigSystem();
	}
	FQueuedThreadPool::InitializeGlobalPool();
	ApplyCVarSettingsFromIni(TEXT("SystemSettings"), *GEngineIni, ECVF_SetBySystemSettingsIni);
	ApplyCVarSettingsFromIni(TEXT("ConsoleVariables"), *GEngineIni, ECVF_SetByConsoleVariablesIni);
	InitCoreUObject();

	FModuleManager::Get().StartupModules();

	GEngine = NewObject<UEngine>(GetTransientPackageAsObject(), UEngine::StaticClass(), FName(TEXT("GameEngine")));
	if (!GEngine)
	{
		InitError = TEXT("the engine object could not be created");
		return 1;
	}
	GEngine->AddToRoot();

	GFrameCounter = 0;
	EngineLoopPrivate::bExitRequested = false;
	bPreInitialized = true;
	return 0;
}

// Game instance first, then the first map; the loop only counts as running once that map is up.
int32 FEngineLoop::Init()
{
	if (!bPreInitialized || !GEngine)
	{
		InitError = TEXT("the engine loop was not pre-initialised");
		return 1;
	}
	if (bInitialized)
	{
		return 0;
	}
	GEngine->Init(this);
	FCoreDelegates::OnPostEngineInit.Broadcast();

	StartURL.Reset();
	EngineLoopPrivate::ReadWordValue(FCommandLine::Get(), TEXT("map="), StartURL);
	if (StartURL.IsEmpty())
	{
		StartURL = GEngine->GameDefaultMap;
	}
	if (StartURL.IsEmpty())
	{
		InitError = TEXT("no map: give -map= or set GameDefaultMap in [/Script/EngineSettings.GameMapsSettings]");
		return 1;
	}
	if (!GEngine->Start(StartURL))
	{
		InitError = FString::Printf(TEXT("map '%s' could not be loaded"), *StartURL);
		return 1;
	}

	LastFrameTime = FPlatformTime::Seconds();
	LastFrameEndTime = 0.0;
	bInitialized = true;
	EngineLoopPrivate::bMainLoopRunning = true;
	FCoreDelegates::OnFEngineLoopInitComplete.Broadcast();
	return 0;
}

// One engine frame; fixed-step time keeps runs reproducible.
void FEngineLoop::Tick()
{
	if (!bInitialized || !GEngine)
	{
		return;
	}
	const double Now = FPlatformTime::Seconds();
	if (bUseFixedTimeStep)
	{
		LastDeltaSeconds = FixedDeltaSeconds;
	}
	else
	{
		LastDeltaSeconds = FMath::Max(0.0, Now - LastFrameTime);
	}
	LastFrameTime = Now;

	GEngine->Tick(static_cast<float>(LastDeltaSeconds), false);
	FOnScreenDebugMessages::Get().Tick(static_cast<float>(LastDeltaSeconds));
	++GFrameCounter;
	// The whole frame runs from the end of the last one (idle time included) to the end of this;
	// the first frame counts its own work only.
	const double FrameEnd = FPlatformTime::Seconds();
	const double FrameStart = LastFrameEndTime > 0.0 ? FMath::Min(LastFrameEndTime, Now) : Now;
	FFrameStatistics::Get().RecordFrame(LastDeltaSeconds, FrameEnd - FrameStart, FrameEnd - Now);
	LastFrameEndTime = FrameEnd;

	if (GEngine->IsEngineExitRequested())
	{
		EngineLoopPrivate::bExitRequested = true;
	}
}

void FEngineLoop::Exit()
{
	if (!bPreInitialized)
	{
		return;
	}
	EngineLoopPrivate::bMainLoopRunning = false;
	FCoreDelegates::OnPreExit.Broadcast();
	TWeakObjectPtr<UEngine> OldEngine;
	if (GEngine)
	{
		GEngine->PreExit();
		GEngine->RemoveFromRoot();
		OldEngine = GEngine;
		GEngine = nullptr;
	}
	CollectGarbage(RF_NoFlags);
	// An engine still referenced after exit (a rooted object inside it) is no longer the engine:
	// it gives up its name, so a later start in the same process can make its own.
	if (UEngine* Survivor = OldEngine.Get())
	{
		Survivor->Rename(*MakeUniqueObjectName(Survivor->GetOuter(), Survivor->GetClass(), FName(TEXT("ExitedEngine"))).ToString(), nullptr, REN_None);
	}
	FModuleManager::Get().ShutdownModules();
	FCoreDelegates::OnExit.Broadcast();
	bInitialized = false;
	bPreInitialized = false;
}

void FEngineLoop::SetFixedDeltaSeconds(double Seconds)
{
	if (!(Seconds > 0.0) || Seconds > 10.0)
	{
		UE_LOG(LogInit, Warning, TEXT("Fixed frame time %f s ignored: it must be above 0 and at most 10 s"), Seconds);
		return;
	}
	FixedDeltaSeconds = Seconds;
}

bool FEngineLoop::IsMainLoopRunning()
{
	return EngineLoopPrivate::bMainLoopRunning;
}

bool FEngineLoop::IsEngineExitRequested()
{
	return EngineLoopPrivate::bExitRequested || (GEngine && GEngine->IsEngineExitRequested());
}

void FEngineLoop::RequestEngineExit(const TCHAR* Reason)
{
	UE_LOG(LogInit, Log, TEXT("Engine exit requested (reason: %s)"), Reason ? Reason : TEXT("none"));
	EngineLoopPrivate::bExitRequested = true;
	if (GEngine)
	{
		GEngine->RequestExit();
	}
}

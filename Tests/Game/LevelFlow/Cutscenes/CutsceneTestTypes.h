#pragma once

// What the cutscene suites build their worlds from: the game's mode with the player character, a
// cutscene place (a box and a cutscene trigger), context presets the log names, a receiver of the
// sequences' events, a cutscene-player widget class that plays its source as the game's widget
// blueprint does, a capture of the cutscene log and a scope that empties the cutscene settings.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/Cutscenes/CutsceneSettings.h"
#include "LevelFlow/Cutscenes/CutsceneTriggerBase.h"
#include "Misc/OutputDevice.h"
#include "Player/Context/PlayerContextPreset.h"
#include "Player/FPPCharacter.h"

#include <mutex>
#include <ostream>

#include "CutsceneTestTypes.generated.h"

class UBoxComponent;
class UCineCameraComponent;
class UCutsceneTrigger;
class UHealthComponent;
class USceneComponent;
class UDynamicLevelSequenceComponent;
class UFPPThrowerComponent;

UCLASS()
class ACutsceneTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ACutsceneTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The player character with the thrower its blueprint adds.
UCLASS()
class ACutsceneTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ACutsceneTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UFPPThrowerComponent> Thrower;
};

// A pawn nobody controls, with two bodies: entering a box it overlaps it twice.
UCLASS()
class ACutsceneTestPawn : public APawn
{
	GENERATED_BODY()

public:
	ACutsceneTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Body;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Head;
};

// ---- Presets: each one is told apart in the log by its class name ----

UCLASS()
class UCutsceneTestGameplay : public UPlayerGameplayContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCutsceneTestPostGameplay : public UPlayerGameplayContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCutsceneTestNoWeaponGameplay : public UPlayerGameplayContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCutsceneTestPreUI : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCutsceneTestPlayingUI : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCutsceneTestEndUI : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCutsceneTestPostUI : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCutsceneTestPostNoHudUI : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

// A cutscene place: its box is the trigger's shape.
UCLASS()
class ACutsceneTestPlace : public ACutsceneTriggerBase
{
	GENERATED_BODY()

public:
	ACutsceneTestPlace(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A takedown-like place for the dynamic sequence: an area box, the point cameras must see, a
// cutscene trigger and, for the variant with health, a health component.
UCLASS()
class ADynamicSequenceTestPlace : public AActor
{
	GENERATED_BODY()

public:
	ADynamicSequenceTestPlace(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Only in the variant with health.
	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Area;

	UPROPERTY()
	TObjectPtr<USceneComponent> CameraVisibilityTraceComponent;

	UPROPERTY()
	TObjectPtr<UCutsceneTrigger> Cutscene;

	UPROPERTY()
	TObjectPtr<UDynamicLevelSequenceComponent> Sequence;
};

UCLASS()
class ADynamicSequenceTestPlaceWithHealth : public ADynamicSequenceTestPlace
{
	GENERATED_BODY()
};

// A wall the visibility trace stops at.
UCLASS()
class ACutsceneTestWall : public AActor
{
	GENERATED_BODY()

public:
	ACutsceneTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Writes the sequence events it receives, with the sequence frame they came at, to a shared log.
UCLASS()
class ACutsceneTestReceiver : public AActor
{
	GENERATED_BODY()

public:
	static TArray<FString>& Log();

	UFUNCTION()
	void OnCutsceneMark() { Log().Add(TEXT("OnCutsceneMark")); }

	UFUNCTION()
	void OnCutsceneLate() { Log().Add(TEXT("OnCutsceneLate")); }
};

// Hears the cutscene manager, a trigger's events and a sequence player's stop.
UCLASS()
class UCutsceneTestListener : public UObject
{
	GENERATED_BODY()

public:
	// "<announced>/<what the library said during the broadcast>".
	UFUNCTION()
	void OnCutsceneStateChange(bool bIsPlaying);

	UFUNCTION()
	void OnStarted() { Events.Add(TEXT("Started")); }

	UFUNCTION()
	void OnFinished() { Events.Add(TEXT("Finished")); }

	UFUNCTION()
	void OnAimReleased() { Events.Add(TEXT("AimReleased")); }

	// Into the receivers' log, so the order against the sequence events shows.
	UFUNCTION()
	void OnStop() { ACutsceneTestReceiver::Log().Add(TEXT("OnStop")); }

	TWeakObjectPtr<UObject> WorldContext;
	TArray<FString> States;
	TArray<FString> Events;
};

namespace CutsceneTestSupport
{
// Calls of the widget class's event: "PlayCutscene(<source>,<skippable>)".
TArray<FString>& WidgetCalls();

// A cutscene-player class as its blueprint would be: it keeps the source, plays it and records the call.
UClass* PlayingCutscenePlayerClass();

// One preset a trigger applied, from its log line.
struct FAppliedPreset
{
	FString Step;
	double Time = 0.0;
	FString Kind;
	FString Preset;
};
} // namespace CutsceneTestSupport

// The cutscene log while it lives, its preset lines taken apart.
class FCutsceneLogCapture : public FOutputDevice
{
public:
	FCutsceneLogCapture();
	~FCutsceneLogCapture() override;
	FCutsceneLogCapture(const FCutsceneLogCapture&) = delete;
	FCutsceneLogCapture& operator=(const FCutsceneLogCapture&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	TArray<FString> Lines() const;
	TArray<CutsceneTestSupport::FAppliedPreset> Presets() const;
	// "Kind Preset" of each applied preset, in order.
	TArray<FString> PresetNames() const;
	void Reset();

private:
	mutable std::mutex Mutex;
	TArray<FString> Captured;
};

// Failure messages show texts as text.
inline void PrintTo(const FString& Text, std::ostream* Out)
{
	*Out << '"' << TCHAR_TO_UTF8(*Text) << '"';
}

inline void PrintTo(const TArray<FString>& Texts, std::ostream* Out)
{
	*Out << '[' << TCHAR_TO_UTF8(*FString::Join(Texts, TEXT(" | "))) << ']';
}

// Empties the nine cutscene settings for a scope, so a trigger keeps the presets a test gives it
// and finds no widget of the project's configuration.
class FScopedCutsceneSettings
{
public:
	FScopedCutsceneSettings();
	~FScopedCutsceneSettings();
	FScopedCutsceneSettings(const FScopedCutsceneSettings&) = delete;
	FScopedCutsceneSettings& operator=(const FScopedCutsceneSettings&) = delete;

	UCutsceneSettings* Get() const;

private:
	TArray<FSoftClassPath> Saved;
};

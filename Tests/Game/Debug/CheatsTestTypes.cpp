/*
 * Builds the world the cheat tests run in and makes the effects of a console command readable as
 * text. Derived classes replace chosen script functions with handlers that append a line to one
 * shared event log, and the scene puts the recording game mode and HUD in place while it is
 * constructed. A test then sends a command through the scene, which returns the player
 * controller's log lines, and checks the event log for the calls made. The log is shared by the
 * whole process and is emptied whenever a scene is constructed, so entries must be read before the
 * next scene is made.
 */
#include "CheatsTestTypes.h"

#include "Components/BoxComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/HUDWidget.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "UObject/Class.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ChipItem.h"

ACheatsTestTarget::ACheatsTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

UCheatsTestApprovalVariables::UCheatsTestApprovalVariables()
{
	Mira = CreateDefaultSubobject<UArticyInt>(TEXT("Mira"));
}

UCheatsTestGlobalVariables::UCheatsTestGlobalVariables()
{
	Approval = CreateDefaultSubobject<UCheatsTestApprovalVariables>(TEXT("Approval"));
	// Mira already exists here, because the set's constructor ran inside CreateDefaultSubobject.
	Approval->RegisterVariable(Approval->Mira.Get(), FName(TEXT("Approval.Mira")), this, 0);
	VariableSets.Add(Approval);
}

UCheatsTestLastingEffect::UCheatsTestLastingEffect()
{
	// An infinite effect stays in the active list until it is removed, so tests can detect it by
	// counting active effects.
	DurationPolicy = EGameplayEffectDurationType::Infinite;
}

TArray<FString>& FCheatsEventLog::Get()
{
	static TArray<FString> Entries;
	return Entries;
}

// Compares whole entries, arguments included: after ScreenshotMode(1) and ScreenshotMode(0),
// counting "ScreenshotMode(1)" gives 1 and counting "ScreenshotMode" gives 0.
int32 FCheatsEventLog::Count(const FString& Entry)
{
	int32 Found = 0;
	for (const FString& Each : Get())
	{
		Found += Each == Entry ? 1 : 0;
	}
	return Found;
}

namespace CheatsTestTypesPrivate
{
void Record(const FString& Entry)
{
	FCheatsEventLog::Get().Add(Entry);
}

FTestWorldOptions SceneOptions()
{
	FTestWorldOptions Options;
	// The mode class has to travel in the options, since the world is constructed from them before
	// the scene's constructor body runs.
	Options.GameModeClass = FCheatsScene::RecordingGameModeClass();
	return Options;
}
}

UClass* FCheatsScene::RecordingGameModeClass()
{
	// Built on the first call and reused by later scenes; the handlers sit on the derived class,
	// so the parent keeps its own behaviour.
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UClass::CreateDerivedClass(APlayerTestMyGameMode::StaticClass(), nullptr, TEXT("CheatsRecordingGameMode_C"));
		Class->SetFunctionHandler(TEXT("OpenQuestEditor"), [](UObject*, void*) { CheatsTestTypesPrivate::Record(TEXT("OpenQuestEditor")); });
		Class->SetFunctionHandler(TEXT("ScreenshotMode"), [](UObject*, void* Parms)
		{
			CheatsTestTypesPrivate::Record(FString::Printf(TEXT("ScreenshotMode(%d)"), *static_cast<const bool*>(Parms) ? 1 : 0));
		});
	}
	return Class;
}

UClass* FCheatsScene::RecordingHUDClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("CheatsRecordingHUD_C"));
		Class->SetFunctionHandler(TEXT("ShowApprovalRatings"), [](UObject*, void*) { CheatsTestTypesPrivate::Record(TEXT("ShowApprovalRatings")); });
	}
	return Class;
}

UClass* FCheatsScene::RecordingChipClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UClass::CreateDerivedClass(AChipItem::StaticClass(), nullptr, TEXT("CheatsRecordingChip_C"));
		Class->SetFunctionHandler(TEXT("RandomizeChip"), [](UObject*, void* Parms)
		{
			// Parms is the raw argument block, read as two adjacent int32 values: 2 and 5 are
			// recorded as RandomizeChip(2,5). The cast must change if the function's parameters
			// do.
			const int32* Types = static_cast<const int32*>(Parms);
			CheatsTestTypesPrivate::Record(FString::Printf(TEXT("RandomizeChip(%d,%d)"), Types[0], Types[1]));
		});
		Class->SetFunctionHandler(TEXT("SetConfiguration"), [](UObject*, void* Parms)
		{
			CheatsTestTypesPrivate::Record(TEXT("SetConfiguration(") + *static_cast<const FString*>(Parms) + TEXT(")"));
		});
	}
	return Class;
}

UClass* FCheatsScene::RecordingTargetClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UClass::CreateDerivedClass(ACheatsTestTarget::StaticClass(), nullptr, TEXT("CheatsRecordingTarget_C"));
		Class->SetFunctionHandler(TEXT("HandleMessage"), [](UObject*, void* Parms)
		{
			CheatsTestTypesPrivate::Record(TEXT("HandleMessage(") + *static_cast<const FString*>(Parms) + TEXT(")"));
		});
	}
	return Class;
}

FCheatsScene::FCheatsScene()
	: World(CheatsTestTypesPrivate::SceneOptions())
{
	// The world is already up at this point, so entries from its start are dropped along with
	// those of an earlier scene.
	FCheatsEventLog::Get().Reset();
	// The game instance's blueprint mutes the interface sounds; here the call is recorded.
	static bool bGameInstanceRecords = false;
	if (!bGameInstanceRecords)
	{
		bGameInstanceRecords = true;
		// Set on the game instance class itself, not on a derived one, so it outlasts this scene;
		// the flag keeps it to one installation per process.
		UMyGameInstance::StaticClass()->SetFunctionHandler(TEXT("MuteUISounds"), [](UObject*, void*) { CheatsTestTypesPrivate::Record(TEXT("MuteUISounds")); });
	}
	if (AMyPlayerController* Player = GetPlayer())
	{
		Player->HUDObject = NewObject<UHUDWidget>(Player, RecordingHUDClass());
	}
}

AMyPlayerController* FCheatsScene::GetPlayer() const
{
	return Cast<AMyPlayerController>(World.GetPlayerController());
}

AFPPCharacter* FCheatsScene::GetCharacter() const
{
	const AMyPlayerController* Player = GetPlayer();
	// Null without a player, and also when the pawn is missing or of another class.
	return Player ? Cast<AFPPCharacter>(Player->GetPawn()) : nullptr;
}

AMyGameState* FCheatsScene::GetState() const
{
	return UGlobalFunctionLibrary::GetMyGameState(World.GetWorld());
}

APlayerTestMyGameMode* FCheatsScene::GetMode() const
{
	return World.GetWorld() ? Cast<APlayerTestMyGameMode>(World.GetWorld()->GetAuthGameMode()) : nullptr;
}

UBackpack* FCheatsScene::GetBackpack() const
{
	return UGlobalFunctionLibrary::GetBackpack(World.GetWorld());
}

UPlayerProgressionManager* FCheatsScene::GetProgression() const
{
	return UGlobalFunctionLibrary::GetPlayerProgressionManager(World.GetWorld());
}

UHUDWidget* FCheatsScene::GetHUD() const
{
	const AMyPlayerController* Player = GetPlayer();
	return Player ? Player->HUDObject.Get() : nullptr;
}

TArray<FString> FCheatsScene::Run(const FString& Command)
{
	// Drops lines captured earlier, so the result belongs to this command alone.
	Capture.Clear();
	World.ConsoleCommand(Command);
	TArray<FString> Messages;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		// Lines of other categories are left out, so an empty result doesn't mean that nothing was
		// logged.
		if (Line.Category == FName(TEXT("LogPlayerController")))
		{
			Messages.Add(Line.Message);
		}
	}
	return Messages;
}

ACheatsTestTarget* FCheatsScene::PlaceTarget(const FVector& Location, const FVector& Extent)
{
	ACheatsTestTarget* Target = World.Spawn<ACheatsTestTarget>(RecordingTargetClass(), FTransform(Location));
	if (Target)
	{
		// The extent is measured from the centre: (50,50,100) makes a box of 100 by 100 by 200.
		Target->Box->SetBoxExtent(Extent);
		Target->SetActorLocation(Location);
	}
	return Target;
}

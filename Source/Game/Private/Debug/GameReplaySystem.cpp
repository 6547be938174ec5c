/*
 * Records the first player's input as one FReplayFrame per tick and later feeds the frames back to
 * the player's character. Starting and stopping, in either mode, switch the automatic cheats and
 * put the character's collision and movement into a matching state, while TickReplay does the
 * per-frame work and CurrentFrameIndex marks the next frame to play. Actions travel as bits whose
 * positions come from the input settings, so a replay means the same actions only while the
 * mappings keep their order. Both modes share Frames, and a successful start of one ends the
 * other.
 */
#include "Debug/GameReplaySystem.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Debug/GameAutoCheatSystem.h"
#include "Debug/GamePerformanceTest.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameReplay, Log, All);

namespace GameReplaySystemPrivate
{
void Print(const FString& Text)
{
	UE_LOG(LogGameReplay, Display, TEXT("%s"), *Text);
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow, Text);
	}
}

// Action names in the input settings' order, each once; bit i of a frame is the i-th name.
TArray<FName> ActionNames()
{
	TArray<FName> Names;
	if (const UInputSettings* Settings = UInputSettings::GetInputSettings())
	{
		for (const FInputActionKeyMapping& Mapping : Settings->GetActionMappings())
		{
			// ActionBits is an int32, so only the first 32 distinct names get a bit; further
			// actions are not recorded.
			if (Names.Num() < 32)
			{
				Names.AddUnique(Mapping.ActionName);
			}
		}
	}
	return Names;
}

FKey FirstKeyOf(FName ActionName)
{
	if (const UInputSettings* Settings = UInputSettings::GetInputSettings())
	{
		for (const FInputActionKeyMapping& Mapping : Settings->GetActionMappings())
		{
			// An action mapped to several keys is recorded from whichever is down, but replayed
			// through the key listed first.
			if (Mapping.ActionName == ActionName)
			{
				return Mapping.Key;
			}
		}
	}
	return FKey();
}
}

void UGameReplaySystem::PostInitProperties()
{
	Super::PostInitProperties();
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return;
	}
	Frames.Reset();
	bIsRecording = false;
	CurrentFrameIndex = 0;
	// Both helpers are created with this component as outer, through which they find the world,
	// and they are held in UPROPERTY members so that the garbage collector keeps them.
	AutoCheatSystem = NewObject<UGameAutoCheatSystem>(this, TEXT("AutoCheatSystem"));
	PerformanceTest = NewObject<UGamePerformanceTest>(this, TEXT("PerformanceTest"));
	// The replay test is driven by this system and its cheat mode.
	PerformanceTest->ReplayTestReplaySystem = this;
	PerformanceTest->ReplayTestAutoCheats = AutoCheatSystem;
	// Comes after the two links above, because CreateTestCases copies them into the replay test
	// and a later call does nothing.
	PerformanceTest->CreateTestCases();
}

void UGameReplaySystem::BeginPlay()
{
	Super::BeginPlay();
	// When both requests are set, replaying wins.
	if (bRequestedReplaying)
	{
		PlayReplay();
	}
	else if (bRequestedRecording)
	{
		StartRecordingReplay();
	}
}

void UGameReplaySystem::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (bRequestedReplaying && bIsReplaying)
	{
		StopReplay();
	}
	if (bRequestedRecording)
	{
		StopRecordingReplay();
	}
	Super::EndPlay(EndPlayReason);
}

void UGameReplaySystem::RequestRecording()
{
	const bool bWasRequested = bRequestedRecording;
	bRequestedRecording = !bRequestedRecording;
	if (bWasRequested)
	{
		StopRecordingAndSave();
	}
	else
	{
		StartRecordingReplay();
	}
}

void UGameReplaySystem::RequestReplaying()
{
	const bool bWasRequested = bRequestedReplaying;
	bRequestedReplaying = !bRequestedReplaying;
	if (!bWasRequested)
	{
		PlayReplay();
	}
	else if (bIsReplaying)
	{
		StopReplay();
	}
}

void UGameReplaySystem::StartRecordingReplay()
{
	GameReplaySystemPrivate::Print(TEXT("Recording..."));
	if (!GetPlayerCharacter())
	{
		return;
	}
	// Undoes the collision and flying mode a replay sets, so the recording starts from ordinary
	// walking.
	RestorePlayerNormalState();
	Frames.Reset();
	CurrentFrameIndex = 0;
	bIsReplaying = false;
	bIsRecording = true;
	if (AutoCheatSystem)
	{
		AutoCheatSystem->AutoCheats(true);
	}
}

void UGameReplaySystem::StopRecordingReplay()
{
	StopRecordingAndSave();
}

void UGameReplaySystem::StopRecordingAndSave()
{
	// EndPlay and the console commands may call this with no recording running; returning here
	// keeps an existing file from being overwritten.
	if (!bIsRecording)
	{
		return;
	}
	GameReplaySystemPrivate::Print(TEXT("Saving recorded data..."));
	// A failed write is not reported: the run goes on as after any save.
	FFileHelper::SaveArrayToFile(ReplayFile::Write(Frames), *GetSavedReplayPath());
	bIsRecording = false;
	if (AutoCheatSystem)
	{
		AutoCheatSystem->AutoCheats(false);
	}
	RestorePlayerNormalState();
}

void UGameReplaySystem::PlayReplay()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	ACharacter* Character = GetPlayerCharacter();
	const FString ContentPath = GetContentReplayPath();
	const FString Path = FPaths::FileExists(ContentPath) ? ContentPath : GetSavedReplayPath();
	Frames.Reset();
	TArray<uint8> Bytes;
	// A missing or empty file, one that Read rejects and one without frames all end in the same
	// message below, and so does a missing character.
	if (Character && FPaths::FileExists(Path) && FFileHelper::LoadFileToArray(Bytes, *Path, FILEREAD_Silent) && Bytes.Num() > 0
		&& ReplayFile::Read(Bytes, Frames) && Frames.Num() > 0)
	{
		bIsRecording = false;
		bIsReplaying = true;
		CurrentFrameIndex = 0;
		// No action counts as held at the start, so the first frame presses whatever its bits
		// name.
		AppliedActionBits = 0;
		if (UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
		{
			// Nothing blocks the capsule during a replay, while overlaps with world-dynamic
			// objects can still be reported. The order matters: the call for all channels would
			// wipe out the single-channel response if it came second.
			Capsule->SetCollisionResponseToAllChannels(ECR_Ignore);
			Capsule->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
			Capsule->SetGenerateOverlapEvents(true);
		}
		if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
		{
			// Walking needs a floor, which the capsule now ignores; flying keeps the character
			// from falling.
			Movement->SetMovementMode(MOVE_Flying);
		}
		if (AutoCheatSystem)
		{
			AutoCheatSystem->AutoCheats(true);
		}
		GameReplaySystemPrivate::Print(TEXT("Replaying..."));
		return;
	}
	Frames.Reset();
	bIsReplaying = false;
	GameReplaySystemPrivate::Print(TEXT("Could not find a file with replays..."));
}

void UGameReplaySystem::StopReplay()
{
	if (!bIsReplaying)
	{
		return;
	}
	Frames.Reset();
	bIsReplaying = false;
	// Actions the replay held down are let go with it.
	if (ACharacter* Character = GetPlayerCharacter())
	{
		ApplyActionBits(Cast<APlayerController>(Character->GetController()), 0);
	}
	RestorePlayerNormalState();
	if (AutoCheatSystem)
	{
		AutoCheatSystem->AutoCheats(false);
	}
}

void UGameReplaySystem::TickReplay(float DeltaSeconds)
{
	if (ACharacter* Character = GetPlayerCharacter())
	{
		if (bIsRecording)
		{
			RecordFrame(*Character);
		}
		else if (bIsReplaying)
		{
			// With three frames, calls one to three apply indices 0, 1 and 2; the fourth finds
			// index 3 invalid and stops the replay.
			if (Frames.IsValidIndex(CurrentFrameIndex))
			{
				ApplyFrame(*Character, Frames[CurrentFrameIndex]);
				++CurrentFrameIndex;
			}
			else
			{
				StopReplay();
			}
		}
	}
	// Outside the character check, so a test goes on ticking while there is no player character.
	if (PerformanceTest)
	{
		PerformanceTest->TickRunningTest(DeltaSeconds);
	}
}

bool UGameReplaySystem::ExecOwnedObjects(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor)
{
	// The first object that handles the command ends the search: this component, then the cheat
	// mode, then the performance test.
	return CallFunctionByNameWithArguments(Cmd, Ar, Executor)
		|| (AutoCheatSystem && AutoCheatSystem->CallFunctionByNameWithArguments(Cmd, Ar, Executor))
		|| (PerformanceTest && PerformanceTest->CallFunctionByNameWithArguments(Cmd, Ar, Executor));
}

FString UGameReplaySystem::GetReplayFileName() const
{
	const UWorld* World = GetWorld();
	return (World ? World->GetMapName() : FString()) + TEXT(".replay");
}

FString UGameReplaySystem::GetSavedReplayPath() const
{
	return FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectSavedDir(), GetReplayFileName()));
}

FString UGameReplaySystem::GetContentReplayPath() const
{
	return FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectContentDir(), TEXT("Replays"), GetReplayFileName()));
}

ACharacter* UGameReplaySystem::GetPlayerCharacter() const
{
	const UWorld* World = GetWorld();
	const APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	return Controller ? Controller->GetCharacter() : nullptr;
}

void UGameReplaySystem::RestorePlayerNormalState()
{
	ACharacter* Character = GetPlayerCharacter();
	if (!Character)
	{
		return;
	}
	// The normal state is a fixed one (block all channels, walk, mesh visible); no earlier
	// settings are saved or brought back.
	if (UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
	{
		Capsule->SetCollisionResponseToAllChannels(ECR_Block);
	}
	if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
	{
		Movement->SetMovementMode(MOVE_Walking);
	}
	if (USkeletalMeshComponent* Mesh = Character->GetMesh())
	{
		Mesh->SetVisibility(true);
	}
}

int32 UGameReplaySystem::ReadActionBits(const APlayerController& Controller) const
{
	const UPlayerInput* Input = Controller.PlayerInput;
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	if (!Input || !Settings)
	{
		return 0;
	}
	const TArray<FName> Names = GameReplaySystemPrivate::ActionNames();
	int32 Bits = 0;
	for (const FInputActionKeyMapping& Mapping : Settings->GetActionMappings())
	{
		const int32 Bit = Names.IndexOfByKey(Mapping.ActionName);
		if (Bit != INDEX_NONE && Input->IsPressed(Mapping.Key))
		{
			// Shifted as unsigned because bit 31 does not fit a signed one. Keys of the same
			// action set the same bit, so any of them held is enough.
			Bits |= int32(1u << Bit);
		}
	}
	return Bits;
}

void UGameReplaySystem::RecordFrame(ACharacter& Character)
{
	const APlayerController* Controller = Cast<APlayerController>(Character.GetController());
	const FRotator Rotation = Controller ? Controller->GetControlRotation() : Character.GetActorRotation();
	FReplayFrame& Frame = Frames.AddDefaulted_GetRef();
	Frame.MovementInput = Character.GetLastMovementInputVector();
	// Pitch, yaw and roll travel as X, Y and Z; ApplyFrame must unpack them in the same order.
	Frame.ControlRotation = FVector(Rotation.Pitch, Rotation.Yaw, Rotation.Roll);
	Frame.ActionBits = Controller ? ReadActionBits(*Controller) : 0;
	Frame.bJump = Character.bPressedJump;
}

void UGameReplaySystem::ApplyFrame(ACharacter& Character, const FReplayFrame& Frame)
{
	APlayerController* Controller = Cast<APlayerController>(Character.GetController());
	if (Controller)
	{
		Controller->SetControlRotation(FRotator(Frame.ControlRotation.X, Frame.ControlRotation.Y, Frame.ControlRotation.Z));
	}
	ApplyActionBits(Controller, Frame.ActionBits);
	if (!Frame.MovementInput.IsZero())
	{
		// The last argument forces the input in even while the controller ignores movement.
		Character.AddMovementInput(Frame.MovementInput, 1.f, true);
	}
	if (Frame.bJump && !Character.bPressedJump)
	{
		Character.Jump();
	}
	else if (!Frame.bJump && Character.bPressedJump)
	{
		Character.StopJumping();
	}
}

void UGameReplaySystem::ApplyActionBits(APlayerController* Controller, int32 Bits)
{
	// Only changes press or release: an action held over many frames is one press.
	UPlayerInput* Input = Controller ? Controller->PlayerInput.Get() : nullptr;
	if (Input)
	{
		const TArray<FName> Names = GameReplaySystemPrivate::ActionNames();
		for (int32 Bit = 0; Bit < Names.Num(); ++Bit)
		{
			// With binary 0101 held and 0110 wanted, bit 0 is released, bit 1 is pressed and bit 2
			// is left alone.
			const bool bWanted = (Bits >> Bit) & 1;
			const bool bHeld = (AppliedActionBits >> Bit) & 1;
			const FKey Key = GameReplaySystemPrivate::FirstKeyOf(Names[Bit]);
			if (bWanted != bHeld && Key.IsValid())
			{
				Input->InputKey(FInputKeyParams(Key, bWanted ? IE_Pressed : IE_Released, FVector(bWanted ? 1.0 : 0.0, 0.0, 0.0)));
			}
		}
	}
	AppliedActionBits = Bits;
}

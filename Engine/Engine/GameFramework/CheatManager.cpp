/*
 * Carries out console commands for the player controller that is this object's outer: changing the
 * pawn's movement, size and place, removing or spawning actors, and switching to a debug camera.
 * No pawn is cached here, so commands look up the controller and its pawn afresh and give up when
 * what they need is absent. Teleport and DestroyTarget share one view trace, which tests a segment
 * against actor bounding boxes and keeps the nearest hit. BugItGo and BugItGoString both end in
 * BugItWorker, which enters Ghost before moving the pawn. The debug camera controller is kept
 * between calls and reused.
 */
#include "GameFramework/CheatManager.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DebugCameraController.h"
#include "Engine/Player.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"

DEFINE_LOG_CATEGORY_STATIC(LogCheatManager, Log, All);

namespace CheatManagerPrivate
{
// Where the segment Start..End enters Box (as a fraction of the segment) and the face normal
// there; false when it misses or starts inside.
bool SegmentEntersBox(const FBox& Box, const FVector& Start, const FVector& End, double& OutFraction, FVector& OutNormal)
{
	// Clips the segment axis by axis: EntryFraction is the latest entry so far, ExitFraction the
	// earliest exit, and the box is missed once entry passes exit. With a box from 10 to 20 on X
	// and a segment from X 0 to 40, Near is 0.25 and Far is 0.5.
	const FVector Direction = End - Start;
	double EntryFraction = 0.0;
	double ExitFraction = 1.0;
	FVector EntryNormal = FVector::ZeroVector;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const double Origin = Start[Axis];
		const double Delta = Direction[Axis];
		// A segment that barely moves along this axis cannot be divided by Delta; it only has to
		// lie between the two faces, and then the axis sets no limit.
		if (FMath::Abs(Delta) < UE_SMALL_NUMBER)
		{
			if (Origin < Box.Min[Axis] || Origin > Box.Max[Axis])
			{
				return false;
			}
			continue;
		}
		double Near = (Box.Min[Axis] - Origin) / Delta;
		double Far = (Box.Max[Axis] - Origin) / Delta;
		double FaceSign = -1.0;
		if (Near > Far)
		{
			// Moving backwards reaches the Max face first. From X 40 to 0 with the box at 10 to
			// 20, the fractions come out as 0.75 and 0.5, so they are swapped and the normal
			// points to plus X.
			Swap(Near, Far);
			FaceSign = 1.0;
		}
		// The comparison is strict and starts from 0, so faces at or behind the start never set a
		// normal.
		if (Near > EntryFraction)
		{
			EntryFraction = Near;
			EntryNormal = FVector::ZeroVector;
			EntryNormal[Axis] = FaceSign;
		}
		ExitFraction = FMath::Min(ExitFraction, Far);
		// This also rejects boxes outside the segment's length: one behind the start has a
		// negative Far, one past the end has a Near above 1.
		if (EntryFraction > ExitFraction)
		{
			return false;
		}
	}
	// No face was crossed after the start, so the start is in the box or on its surface. The
	// outputs are left untouched.
	if (EntryNormal.IsZero())
	{
		return false;
	}
	OutFraction = EntryFraction;
	OutNormal = EntryNormal;
	return true;
}
}

UCheatManager::UCheatManager()
{
	DebugCameraControllerClass = ADebugCameraController::StaticClass();
}

void UCheatManager::InitCheatManager()
{
	ReceiveInitCheatManager();
}

APlayerController* UCheatManager::GetOuterAPlayerController() const
{
	// The class default object has a package as its outer, so the cast gives null there; callers
	// must test the result.
	return Cast<APlayerController>(GetOuter());
}

UWorld* UCheatManager::GetWorld() const
{
	const APlayerController* PC = GetOuterAPlayerController();
	return PC ? PC->GetWorld() : nullptr;
}

AActor* UCheatManager::TraceFromView(float MaxDistance, FVector& OutLocation, FVector& OutNormal) const
{
	// Until the collision world exists this traces against the colliding bounds of each actor.
	OutLocation = FVector::ZeroVector;
	OutNormal = FVector::ZeroVector;
	APlayerController* PC = GetOuterAPlayerController();
	UWorld* World = GetWorld();
	if (!PC || !World)
	{
		return nullptr;
	}

	FVector ViewLocation;
	FRotator ViewRotation;
	PC->GetPlayerViewPoint(ViewLocation, ViewRotation);
	const FVector TraceEnd = ViewLocation + ViewRotation.Vector() * double(MaxDistance);
	const APawn* IgnoredPawn = PC->GetPawn();

	AActor* BestActor = nullptr;
	// Hits have fractions of at most 1, so the first one found beats this starting value.
	double BestFraction = 2.0;
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		AActor* Actor = *It;
		// The player's own pawn, controller and camera manager must not block the view. Without a
		// pawn, IgnoredPawn is null and matches nothing.
		if (Actor == IgnoredPawn || Actor == PC || Actor == PC->PlayerCameraManager || !Actor->GetActorEnableCollision())
		{
			continue;
		}
		// Passing false leaves non-colliding components out of the box; an actor with no others
		// gives an invalid box and is skipped.
		const FBox Bounds = Actor->GetComponentsBoundingBox(false);
		if (!Bounds.IsValid)
		{
			continue;
		}
		double Fraction = 0.0;
		FVector Normal;
		// The iterator gives no order by distance, so the search runs through all actors. On an
		// exact tie the actor found first is kept.
		if (CheatManagerPrivate::SegmentEntersBox(Bounds, ViewLocation, TraceEnd, Fraction, Normal) && Fraction < BestFraction)
		{
			BestFraction = Fraction;
			BestActor = Actor;
			OutLocation = ViewLocation + (TraceEnd - ViewLocation) * Fraction;
			OutNormal = Normal;
		}
	}
	return BestActor;
}

void UCheatManager::God()
{
	APlayerController* PC = GetOuterAPlayerController();
	if (!PC)
	{
		return;
	}
	if (APawn* Pawn = PC->GetPawn())
	{
		// The pawn's own flag is the toggle state, so god mode belongs to this pawn and not to the
		// player.
		if (Pawn->CanBeDamaged())
		{
			Pawn->SetCanBeDamaged(false);
			PC->ClientMessage(TEXT("God mode on"));
		}
		else
		{
			Pawn->SetCanBeDamaged(true);
			PC->ClientMessage(TEXT("God Mode off"));
		}
	}
	else
	{
		PC->ClientMessage(TEXT("No APawn* possessed"));
	}
}

void UCheatManager::Fly()
{
	APlayerController* PC = GetOuterAPlayerController();
	ACharacter* Character = PC ? Cast<ACharacter>(PC->GetPawn()) : nullptr;
	if (!Character)
	{
		return;
	}
	PC->ClientMessage(TEXT("You feel much lighter"));
	if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
	{
		// The collision setting is not touched, so Fly after Ghost still passes through things.
		Movement->SetMovementMode(MOVE_Flying);
	}
}

void UCheatManager::Walk()
{
	APlayerController* PC = GetOuterAPlayerController();
	ACharacter* Character = PC ? Cast<ACharacter>(PC->GetPawn()) : nullptr;
	if (!Character)
	{
		return;
	}
	// Collision returns before falling starts, so that the character has something to land on.
	Character->SetActorEnableCollision(true);
	if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
	{
		// The character may be in mid-air when this is called. Falling lets it drop to a floor,
		// where walking would assume it already stands on one.
		Movement->SetMovementMode(MOVE_Falling);
	}
}

void UCheatManager::Ghost()
{
	APlayerController* PC = GetOuterAPlayerController();
	ACharacter* Character = PC ? Cast<ACharacter>(PC->GetPawn()) : nullptr;
	if (!Character)
	{
		return;
	}
	PC->ClientMessage(TEXT("You feel ethereal"));
	Character->SetActorEnableCollision(false);
	if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
	{
		Movement->SetMovementMode(MOVE_Flying);
	}
}

void UCheatManager::Teleport()
{
	APlayerController* PC = GetOuterAPlayerController();
	if (!PC)
	{
		return;
	}

	FVector Destination;
	FVector Normal;
	if (TraceFromView(1000000.0f, Destination, Normal))
	{
		// Stand a little off the surface that was hit.
		Destination += Normal * 4.0;
	}

	APawn* Pawn = PC->GetPawn();
	if (!Pawn)
	{
		// From the debug camera: move the pawn of the player it came from.
		if (const ADebugCameraController* DebugCamera = Cast<ADebugCameraController>(PC))
		{
			Pawn = DebugCamera->OriginalControllerRef ? DebugCamera->OriginalControllerRef->GetPawn() : nullptr;
		}
	}
	if (Pawn)
	{
		// Only the place changes; the pawn keeps the rotation it had.
		Pawn->TeleportTo(Destination, Pawn->GetActorRotation());
	}
}

void UCheatManager::ChangeSize(float F)
{
	APlayerController* PC = GetOuterAPlayerController();
	ACharacter* Character = PC ? Cast<ACharacter>(PC->GetPawn()) : nullptr;
	// Written as a negated comparison so that NaN is refused along with zero and negative sizes.
	if (!Character || !(F > 0.0f))
	{
		if (Character)
		{
			UE_LOG(LogCheatManager, Warning, TEXT("ChangeSize: the size must be a positive number, not %f."), F);
		}
		return;
	}

	// Sizes scale from the class defaults, so repeated calls do not compound.
	const ACharacter* Defaults = GetDefault<ACharacter>(Character->GetClass());
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	const UCapsuleComponent* DefaultCapsule = Defaults ? Defaults->GetCapsuleComponent() : nullptr;
	if (Capsule && DefaultCapsule)
	{
		// The unscaled default sizes are the base: with a default radius of 40, F = 2 gives 80
		// however often it is repeated, and F = 1 restores 40.
		Capsule->SetCapsuleSize(DefaultCapsule->GetUnscaledCapsuleRadius() * F, DefaultCapsule->GetUnscaledCapsuleHalfHeight() * F);
	}
	if (USkeletalMeshComponent* Mesh = Character->GetMesh())
	{
		Mesh->SetRelativeScale3D(FVector(F));
	}
	// Placing the character at its present position again applies the move with the new capsule
	// size.
	Character->TeleportTo(Character->GetActorLocation(), Character->GetActorRotation());
}

void UCheatManager::Slomo(float NewTimeDilation)
{
	APlayerController* PC = GetOuterAPlayerController();
	if (AWorldSettings* WorldSettings = PC ? PC->GetWorldSettings() : nullptr)
	{
		WorldSettings->SetTimeDilation(NewTimeDilation);
	}
}

void UCheatManager::DestroyTarget()
{
	APlayerController* PC = GetOuterAPlayerController();
	if (!PC)
	{
		return;
	}
	FVector HitLocation;
	FVector HitNormal;
	// The trace skips the player's own pawn, so this command cannot destroy it.
	AActor* HitActor = TraceFromView(100000.0f, HitLocation, HitNormal);
	if (!HitActor)
	{
		return;
	}
	if (APawn* Pawn = Cast<APawn>(HitActor))
	{
		// An AI's controller goes with its pawn; a player's stays.
		AController* PawnController = Pawn->GetController();
		if (PawnController && !Cast<APlayerController>(PawnController))
		{
			PawnController->Destroy();
		}
	}
	HitActor->Destroy();
}

void UCheatManager::Summon(const FString& ClassName)
{
	UE_LOG(LogCheatManager, Log, TEXT("Fabricate %s"), *ClassName);

	FString FailureReason;
	UClass* NewClass = nullptr;
	// FailureReason doubles as the error flag: once it is set here, the spawn step below is
	// skipped and the text goes to the log.
	if (ClassName.IsEmpty() || ClassName.Contains(TEXT(" ")))
	{
		FailureReason = TEXT("ClassName is empty or contains a space.");
	}
	else if (!ClassName.Contains(TEXT("/")))
	{
		// A short name is looked up among classes already in memory; nothing is loaded for it.
		NewClass = FindFirstObject<UClass>(*ClassName);
	}
	else if (!ClassName.Contains(TEXT(".")))
	{
		FailureReason = TEXT("Class names with a path must contain a dot (e.g. /Script/Engine.CameraActor).");
	}
	else
	{
		// A full path is first searched in memory, and the class is loaded only if that finds
		// nothing.
		NewClass = FindObject<UClass>(nullptr, *ClassName);
		if (!NewClass)
		{
			NewClass = StaticLoadClass(AActor::StaticClass(), nullptr, *ClassName);
		}
	}

	bool bSpawned = false;
	if (FailureReason.IsEmpty())
	{
		APlayerController* PC = GetOuterAPlayerController();
		UWorld* World = GetWorld();
		// The null test must come before IsChildOf, which is called through NewClass.
		if (!NewClass)
		{
			FailureReason = TEXT("Failed to find class.");
		}
		else if (!NewClass->IsChildOf(AActor::StaticClass()))
		{
			FailureReason = TEXT("Class is not derived from Actor.");
		}
		else if (!PC || !World)
		{
			FailureReason = TEXT("No PlayerController exists.");
		}
		else
		{
			const FRotator SpawnRotation = PC->GetControlRotation();
			const APawn* Pawn = PC->GetPawn();
			FVector SpawnLocation = Pawn ? Pawn->GetActorLocation() : PC->GetActorLocation();
			// The offset is 72 units along the view and 15 up. A pawn at (100, 0, 50) looking
			// level along X gives (172, 0, 65). Looking up or down tilts the 72 units as well.
			SpawnLocation += SpawnRotation.Vector() * 72.0 + FVector(0.0, 0.0, 15.0);

			FActorSpawnParameters SpawnInfo;
			SpawnInfo.Instigator = PC->GetInstigator();
			bSpawned = World->SpawnActor(NewClass, &SpawnLocation, &SpawnRotation, SpawnInfo) != nullptr;
			if (!bSpawned)
			{
				FailureReason = TEXT("SpawnActor failed.");
			}
		}
	}

	if (!bSpawned)
	{
		UE_LOG(LogCheatManager, Warning, TEXT("Failed to summon %s. Reason: %s"), *ClassName, *FailureReason);
	}
}

void UCheatManager::BugItGo(float X, float Y, float Z, float Pitch, float Yaw, float Roll)
{
	BugItWorker(FVector(X, Y, Z), FRotator(Pitch, Yaw, Roll));
}

bool UCheatManager::ParseCommaTriple(const FString& Text, const TCHAR* What, double& OutA, double& OutB, double& OutC)
{
	// Results are gathered here first, so the outputs are written only when the whole text parses.
	// A text of "90" gives 90, 0, 0.
	double Values[3] = {0.0, 0.0, 0.0};
	TArray<FString> Parts;
	// Empty pieces are kept, so later numbers do not slide into an earlier slot.
	Text.ParseIntoArray(Parts, TEXT(","), false);
	// An empty text is all zeros.
	if (Text.TrimStartAndEnd().IsEmpty())
	{
		Parts.Reset();
	}
	// This limit also keeps Index inside Values in the loop below.
	if (Parts.Num() > 3)
	{
		UE_LOG(LogCheatManager, Warning, TEXT("BugItGoString: the %s \"%s\" has more than three parts."), What, *Text);
		return false;
	}
	for (int32 Index = 0; Index < Parts.Num(); ++Index)
	{
		const FString Part = Parts[Index].TrimStartAndEnd();
		if (!FCString::IsNumeric(*Part))
		{
			UE_LOG(LogCheatManager, Warning, TEXT("BugItGoString: the %s \"%s\" is not three numbers separated by commas."), What, *Text);
			return false;
		}
		Values[Index] = FCString::Atod(*Part);
	}
	OutA = Values[0];
	OutB = Values[1];
	OutC = Values[2];
	return true;
}

void UCheatManager::BugItGoString(const FString& TheLocation, const FString& TheRotation)
{
	FVector Location(ForceInit);
	FRotator Rotation(ForceInit);
	// Both texts are parsed before anything moves, so a bad rotation does not leave the player
	// half-way. A bad location stops before the rotation is read.
	if (!ParseCommaTriple(TheLocation, TEXT("location"), Location.X, Location.Y, Location.Z)
		|| !ParseCommaTriple(TheRotation, TEXT("rotation"), Rotation.Pitch, Rotation.Yaw, Rotation.Roll))
	{
		return;
	}
	BugItWorker(Location, Rotation);
}

void UCheatManager::BugItWorker(FVector TheLocation, FRotator TheRotation)
{
	UE_LOG(LogCheatManager, Log, TEXT("BugItGo to: %s %s"), *TheLocation.ToString(), *TheRotation.ToString());

	APlayerController* PC = GetOuterAPlayerController();
	if (!PC)
	{
		return;
	}

	// Ghost first, so the spot can be reached whatever is in the way.
	Ghost();

	if (APawn* Pawn = PC->GetPawn())
	{
		// The pawn is still in Ghost afterwards; Walk ends that.
		Pawn->TeleportTo(TheLocation, TheRotation);
		Pawn->FaceRotation(TheRotation, 0.0f);
	}
	// The control rotation is set even when there is no pawn to move.
	PC->SetControlRotation(TheRotation);
}

void UCheatManager::EnableDebugCamera()
{
	APlayerController* PC = GetOuterAPlayerController();
	UWorld* World = GetWorld();
	if (!PC || !PC->Player || !PC->IsLocalPlayerController() || !World)
	{
		return;
	}

	// The camera controller is spawned on first use and reused later.
	if (!DebugCameraControllerRef)
	{
		UClass* CameraClass = DebugCameraControllerClass ? DebugCameraControllerClass.Get() : ADebugCameraController::StaticClass();
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.Instigator = PC->GetInstigator();
		DebugCameraControllerRef = Cast<ADebugCameraController>(World->SpawnActor(CameraClass, nullptr, nullptr, SpawnInfo));
	}
	if (DebugCameraControllerRef)
	{
		// OnActivate receives PC before the switch, while PC still holds its Player.
		DebugCameraControllerRef->OnActivate(PC);
		PC->Player->SwitchController(DebugCameraControllerRef);
	}
}

void UCheatManager::DisableDebugCamera()
{
	// The outer must itself be the debug camera, so on an ordinary controller's manager this does
	// nothing.
	ADebugCameraController* DebugCamera = Cast<ADebugCameraController>(GetOuter());
	if (!DebugCamera || !DebugCamera->OriginalControllerRef)
	{
		return;
	}
	if (DebugCamera->OriginalPlayer)
	{
		DebugCamera->OriginalPlayer->SwitchController(DebugCamera->OriginalControllerRef);
	}
	DebugCamera->OnDeactivate(DebugCamera->OriginalControllerRef);
}

void UCheatManager::ToggleDebugCamera()
{
	// The outer's class tells which way to switch, so no separate flag has to be kept in step.
	if (Cast<ADebugCameraController>(GetOuter()))
	{
		DisableDebugCamera();
	}
	else
	{
		EnableDebugCamera();
	}
}

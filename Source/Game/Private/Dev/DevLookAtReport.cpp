/*
 * Makes an AI character and a manned gun look at the player, and logs how both follow. Tick
 * retries Bind until the player has a pawn; Bind then searches the map once, stores what it finds
 * in weak pointers and starts both look-ats. After that each tick reads the character's aim, logs
 * it at intervals, and plays the part of the gunner's animation by ending each turn after a set
 * time.
 */
#include "Dev/DevLookAtReport.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevLookAt, Log, All);

namespace DevLookAtReportPrivate
{
const TCHAR* TurnName(ETurretTurningState State)
{
	switch (State)
	{
	case ETurretTurningState::Left:
		return TEXT("left");
	case ETurretTurningState::Right:
		return TEXT("right");
	default:
		return TEXT("idle");
	}
}
}

ADevLookAtReport::ADevLookAtReport(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevLookAtReport::BeginPlay()
{
	Super::BeginPlay();
}

// Does nothing until the player's pawn exists, then sets bBound before searching, so the map is
// searched a single time and actors spawned later are not picked up.
void ADevLookAtReport::Bind()
{
	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	APawn* Player = PlayerController ? PlayerController->GetPawn() : nullptr;
	if (!Player)
	{
		return;
	}
	bBound = true;
	AActor* Gunner = nullptr;
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		AActor* Actor = *It;
		// The first AI character with a main look-at component wins, whereas for the two tags
		// below the last tagged actor wins.
		if (AAICharacter* Character = Cast<AAICharacter>(Actor); Character && !Watcher.IsValid() && Character->GetMainLookAtComponent())
		{
			Watcher = Character;
			WatcherLookAt = Character->GetMainLookAtComponent();
		}
		if (Actor->ActorHasTag(GunTag))
		{
			GunLookAt = Actor->FindComponentByClass<ULookAtWithGunnerComponent>();
		}
		if (Actor->ActorHasTag(GunnerTag))
		{
			Gunner = Actor;
		}
	}
	if (ULookAtComponent* LookAt = WatcherLookAt.Get())
	{
		// Bound before the target is set, so that a turn started by that very call would be
		// reported too.
		LookAt->RotInPlaceAnimChangeDelegate.AddUniqueDynamic(this, &ADevLookAtReport::OnRotatingInPlace);
		LookAt->LookAtTarget(Player);
		UE_LOG(LogDevLookAt, Display, TEXT("%s looks at %s (yaw limits %.0f .. %.0f, pitch limits %.0f .. %.0f, %d turn montages)"), *Watcher->GetName(),
			*Player->GetName(), LookAt->MinYaw, LookAt->MaxYaw, LookAt->MinPitch, LookAt->MaxPitch, LookAt->Rotations.Num());
	}
	if (ULookAtWithGunnerComponent* Gun = GunLookAt.Get())
	{
		// Done after the loop because the gunner may come later in the actor order than the gun.
		// Gunner is null here if no actor carries the tag.
		Gun->SetGunner(Gunner);
		Gun->LookAtTarget(Player);
		UE_LOG(LogDevLookAt, Display, TEXT("%s is manned by %s (%d base directions)"), *Gun->GetOwner()->GetName(), Gunner ? *Gunner->GetName() : TEXT("nobody"),
			Gun->GetBaseYawAngles().Num());
	}
}

void ADevLookAtReport::OnRotatingInPlace(bool bRotating)
{
	const AAICharacter* Character = Watcher.Get();
	if (!Character)
	{
		return;
	}
	// Reads the montage active at the moment of the event; a mesh or animation instance that is
	// missing gives "no montage".
	const UAnimInstance* Anim = Character->GetMesh() ? Character->GetMesh()->GetAnimInstance() : nullptr;
	const UAnimMontage* Montage = Anim ? Anim->GetCurrentActiveMontage() : nullptr;
	if (bRotating)
	{
		UE_LOG(LogDevLookAt, Display, TEXT("%s turns in place with %s (aim yaw %.1f, body yaw %.1f)"), *Character->GetName(), Montage ? *Montage->GetName() : TEXT("no montage"),
			WatcherLookAt.IsValid() ? WatcherLookAt->GetDesiredAimOffset().Yaw : 0.0, Character->GetActorRotation().Yaw);
	}
	else
	{
		UE_LOG(LogDevLookAt, Display, TEXT("%s ends its turn in place (body yaw %.1f)"), *Character->GetName(), Character->GetActorRotation().Yaw);
	}
}

void ADevLookAtReport::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!bBound)
	{
		Bind();
		return;
	}
	ULookAtComponent* LookAt = WatcherLookAt.Get();
	const AAICharacter* Character = Watcher.Get();
	// The animation graph reads the aim once per update.
	const FRotator Aim = LookAt ? LookAt->GetAimOffsetConsideringHeadAnimation(DeltaSeconds, false) : FRotator::ZeroRotator;
	SinceReport += DeltaSeconds;
	// The timer restarts from zero and does not carry the excess over: with an interval of 0.5 s
	// and frames of 0.3 s, a line comes every 0.6 s.
	if (LookAt && Character && SinceReport >= ReportInterval)
	{
		SinceReport = 0.f;
		UE_LOG(LogDevLookAt, Display, TEXT("%s aim offset yaw %.1f pitch %.1f (desired %.1f, %.1f), body yaw %.1f"), *Character->GetName(), Aim.Yaw, Aim.Pitch,
			LookAt->DestAimOffset.Yaw, LookAt->DestAimOffset.Pitch, Character->GetActorRotation().Yaw);
	}

	ULookAtWithGunnerComponent* Gun = GunLookAt.Get();
	UFriendlyAiAnimInstance* GunnerAnim = Gun ? Gun->GetGunnerAnimInstance() : nullptr;
	if (!GunnerAnim)
	{
		return;
	}
	// Turns are noticed by comparing with the state seen last. Going back to idle only updates
	// LastTurn; a new direction also restarts TurnPlayed and is logged.
	if (GunnerAnim->TurretTurningState != LastTurn)
	{
		LastTurn = GunnerAnim->TurretTurningState;
		if (LastTurn != ETurretTurningState::Idle)
		{
			TurnPlayed = 0.f;
			UE_LOG(LogDevLookAt, Display, TEXT("Gunner turns %s to base %.0f (gun aim yaw %.1f)"), DevLookAtReportPrivate::TurnName(LastTurn), Gun->GetCurrentBaseYaw(),
				Gun->CurrentAimOffset.Yaw);
		}
	}
	if (LastTurn != ETurretTurningState::Idle)
	{
		// The tick that notices the turn counts as well: with TurnSeconds 0.5 and frames of 0.25
		// s, the turn ends on the second tick.
		TurnPlayed += DeltaSeconds;
		if (TurnPlayed >= TurnSeconds)
		{
			// Writes into the gunner's animation instance. LastTurn follows on the next tick,
			// through the comparison above.
			GunnerAnim->TurretTurningState = ETurretTurningState::Idle;
			UE_LOG(LogDevLookAt, Display, TEXT("Gunner turn done: yaw %.1f from base %.0f, pitch %.1f"), GunnerAnim->Yaw, Gun->GetCurrentBaseYaw(), GunnerAnim->Pitch);
		}
	}
}

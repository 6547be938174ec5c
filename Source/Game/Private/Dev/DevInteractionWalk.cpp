/*
 * Walks the player through a list of stops and logs focus and key changes on the way. Each tick
 * notes the focus, then either moves towards the current stop or, once there, turns the view,
 * holds the key and advances by elapsed time. AtStop tells the two phases apart, and StopIndex
 * running past the list ends the walk while focus is still logged. BeginPlay also makes one watch
 * per interactive component, and EndPlay asks each for its final count.
 */
#include "Dev/DevInteractionWalk.h"

#include "Dev/DevInteractionWatch.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevInteractionWalk, Log, All);

namespace DevInteractionWalkPrivate
{
const TCHAR* MethodName(EInteractionMethod Method)
{
	switch (Method)
	{
	case EInteractionMethod::IM_PressKey: return TEXT("press");
	case EInteractionMethod::IM_HoldKey: return TEXT("hold");
	case EInteractionMethod::IM_LookAt: return TEXT("look");
	case EInteractionMethod::IM_LookAtInDetectiveMode: return TEXT("look in detective mode");
	default: return TEXT("automatic");
	}
}
}

ADevInteractionWalk::ADevInteractionWalk(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevInteractionWalk::BeginPlay()
{
	Super::BeginPlay();
	for (TActorIterator<AActor> It(GetWorld()); It; ++It)
	{
		TArray<UInteractiveComponent*> Interactives;
		It->GetComponents(Interactives);
		for (UInteractiveComponent* Interactive : Interactives)
		{
			// The watches are kept in the Watches property, since an event binding alone would not
			// save them from garbage collection. Components that appear after this loop are not
			// watched.
			UDevInteractionWatch* Watch = NewObject<UDevInteractionWatch>(this);
			Watch->Watch(Interactive);
			Watches.Add(Watch);
		}
	}
	UE_LOG(LogDevInteractionWalk, Display, TEXT("Watching %d interactive objects, %d stops"), Watches.Num(), Stops.Num());
}

void ADevInteractionWalk::EndPlay(EEndPlayReason::Type Reason)
{
	for (const UDevInteractionWatch* Watch : Watches)
	{
		Watch->Report();
	}
	Super::EndPlay(Reason);
}

void ADevInteractionWalk::SetKey(bool bDown)
{
	APlayerController* Controller = GetWorld() ? GetWorld()->GetFirstPlayerController() : nullptr;
	// Tick calls this every frame of a hold, and the comparison turns those calls into one press
	// and one release. Without a controller the key state is left as it was.
	if (!Controller || bDown == bKeyDown)
	{
		return;
	}
	bKeyDown = bDown;
	Controller->InputKey(FInputKeyParams(EKeys::E, bDown ? IE_Pressed : IE_Released, FVector(bDown ? 1.0 : 0.0, 0.0, 0.0)));
	UE_LOG(LogDevInteractionWalk, Display, TEXT("%.2f s: \"Activate\" %s"), GetWorld()->GetTimeSeconds(), bDown ? TEXT("held") : TEXT("released"));
}

void ADevInteractionWalk::OnFocusChanged()
{
	NoteFocus();
}

void ADevInteractionWalk::NoteFocus()
{
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetWorld()->GetFirstPlayerController() ? GetWorld()->GetFirstPlayerController()->GetPawn() : nullptr);
	const UFPPPawnInteractionComponent* Interaction = Player ? Player->PawnInteractionComponent.Get() : nullptr;
	UInteractiveComponent* Focus = Interaction ? Interaction->CurrentInteractionCandidate.Get() : nullptr;
	// A focus taken anew every frame out of range, or dropped for a frame by a use, is one focus.
	if (bLoggedFocus && Focus == LastFocus.Get())
	{
		return;
	}
	if (!Focus && Interaction && (Interaction->bKeyIsPressed || !Interaction->GetCandidates().IsEmpty()))
	{
		// LastFocus is kept here, so the same object coming back into focus is not logged a second
		// time.
		return;
	}
	bLoggedFocus = true;
	LastFocus = Focus;
	if (Focus)
	{
		UE_LOG(LogDevInteractionWalk, Display, TEXT("%.2f s: focus on %s (%s, %s)"), GetWorld()->GetTimeSeconds(), *Focus->GetOwner()->GetName(),
			DevInteractionWalkPrivate::MethodName(Focus->InteractionMethod), Interaction->IsInActivationRange(Focus) ? TEXT("in range") : TEXT("out of range"));
	}
	else
	{
		UE_LOG(LogDevInteractionWalk, Display, TEXT("%.2f s: no focus"), GetWorld()->GetTimeSeconds());
	}
}

void ADevInteractionWalk::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	APlayerController* Controller = GetWorld()->GetFirstPlayerController();
	AFPPCharacter* Player = Controller ? Cast<AFPPCharacter>(Controller->GetPawn()) : nullptr;
	if (!Player || !Player->PawnInteractionComponent)
	{
		return;
	}
	if (!bFocusBound)
	{
		bFocusBound = true;
		Player->PawnInteractionComponent->OnInteractionCandidateChanged.AddUniqueDynamic(this, &ADevInteractionWalk::OnFocusChanged);
	}
	// Polled as well as bound to the event: a loss held back while the key was down or candidates
	// remained is written on a later tick, when no new event may come.
	NoteFocus();
	if (!Stops.IsValidIndex(StopIndex))
	{
		return;
	}
	const FDevInteractionStop& Stop = Stops[StopIndex];
	if (AtStop < 0.f)
	{
		FVector ToStop = Stop.Location - Player->GetActorLocation();
		// Distance is measured on the ground plane, so a stop placed higher or lower than the
		// player's origin can still be reached.
		ToStop.Z = 0.0;
		if (ToStop.Size() > AcceptanceRadius)
		{
			Player->AddMovementInput(ToStop.GetSafeNormal(), 1.f);
			return;
		}
		AtStop = 0.f;
		UE_LOG(LogDevInteractionWalk, Display, TEXT("%.2f s: at stop %d"), GetWorld()->GetTimeSeconds(), StopIndex + 1);
	}
	AtStop += DeltaSeconds;
	// The view is left alone while the key is down, so the aim does not shift during a hold.
	if (!bKeyDown && Player->Camera)
	{
		// The camera rides the head and follows a frame late: the view is turned by a share of what
		// the camera still lacks, so it settles instead of swinging.
		const FRotator Wanted = (Stop.LookAt - Player->Camera->GetComponentLocation()).Rotation();
		// Normalizing picks the shorter way round: wanted yaw -170 and camera yaw 170 differ by
		// -340, which becomes 20. A fifth of that, 4 degrees, is added this tick.
		const FRotator Lacking = (Wanted - Player->Camera->GetComponentRotation()).GetNormalized();
		Controller->SetControlRotation(Controller->GetControlRotation() + FRotator(Lacking.Pitch, Lacking.Yaw, 0.0) * 0.2);
	}
	// With SettleSeconds 1 and HoldSeconds 2 the key goes down at 1 s, comes up at 3 s, and the
	// walk goes on at 4 s. With HoldSeconds 0 nothing is pressed and the player leaves after 2 s.
	const float Release = SettleSeconds + Stop.HoldSeconds;
	if (Stop.HoldSeconds > 0.f && AtStop >= SettleSeconds && AtStop < Release)
	{
		SetKey(true);
	}
	else if (AtStop >= Release)
	{
		SetKey(false);
		if (AtStop >= Release + SettleSeconds)
		{
			++StopIndex;
			AtStop = -1.f;
		}
	}
}

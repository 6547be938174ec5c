/*
 * Prepares an allied pawn for dialogue, group talk and AI state tracking. Component initialisation
 * resolves the dialogue parts, and possession later passes the camera on to the dialogue
 * component. BeginPlay seeds the cached AI state and subscribes to the events that keep it and the
 * list of externally turned look-ats current; talk registration and state tracking need a
 * controller by then. EndPlay removes the state subscription.
 */
#include "Enemies/FriendlyAICharacter.h"

#include "AI/AIGroupComponent.h"
#include "AI/AITalkManager.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/MovementFailSafeComponent.h"
#include "Enemies/FriendlyAIMovementComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "GameFramework/Controller.h"

// The movement class must be swapped here, before the character base constructs its movement
// component.
AFriendlyAICharacter::AFriendlyAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UFriendlyAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	MovementFailsafeComponent = CreateDefaultSubobject<UMovementFailSafeComponent>(TEXT("MovementFailsafeComponent"));
}

void AFriendlyAICharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!DialogueLookAtComponent)
	{
		DialogueLookAtComponent = FindComponentByClass<UDialogueLookAtComponent>();
	}
	if (!DialogueInteractiveComponent)
	{
		DialogueInteractiveComponent = FindComponentByClass<UDialogueInteractiveComponent>();
	}
	TArray<USceneComponent*> Scenes;
	GetComponents(Scenes);
	for (USceneComponent* Scene : Scenes)
	{
		const FName Name = Scene->GetFName();
		if (!InteractiveCamera && Name == TEXT("InteractiveCamera"))
		{
			InteractiveCamera = Scene;
		}
		else if (!InteractionPivotComponent && Name == TEXT("InteractionPivotComponent"))
		{
			InteractionPivotComponent = Scene;
		}
		else if (!CapsuleOverlapComponent && Name == TEXT("CapsuleOverlapComponent"))
		{
			// A component of this name that is no primitive casts to null, and the part stays
			// unset.
			CapsuleOverlapComponent = Cast<UPrimitiveComponent>(Scene);
		}
	}
}

void AFriendlyAICharacter::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	if (DialogueInteractiveComponent)
	{
		DialogueInteractiveComponent->InitDialogueComponent(InteractiveCamera, DialogueBlendTime, nullptr, VTBlend_Cubic, 0.f);
	}
}

void AFriendlyAICharacter::SetWeaponHolstered(bool bHolster)
{
	// A second holster call must not get past here: it would save RELAXED_NO_WEAPON over the real
	// posture. With the guard, FIGHTER holstered twice and then released is FIGHTER again.
	if (bHolster == bWeaponHolstered)
	{
		return;
	}
	bWeaponHolstered = bHolster;
	if (bHolster)
	{
		StateBeforeHolster = FriendlyAIState;
		FriendlyAIState = EFriendlyAIState::RELAXED_NO_WEAPON;
	}
	else
	{
		// The saved posture replaces whatever was set while the weapon was away.
		FriendlyAIState = StateBeforeHolster;
	}
}

void AFriendlyAICharacter::BeginPlay()
{
	Super::BeginPlay();
	TArray<ULookAtComponent*> LookAts;
	GetComponents(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		LookAt->OnStartExternalRotation.AddUniqueDynamic(this, &AFriendlyAICharacter::OnExternalRotationStart);
		LookAt->OnEndExternalRotation.AddUniqueDynamic(this, &AFriendlyAICharacter::OnExternalRotationEnd);
	}
	const AController* OwnController = GetController();
	const UAIGroupComponent* Group = OwnController ? OwnController->FindComponentByClass<UAIGroupComponent>() : nullptr;
	// Registration needs the switch, a controller and a group component on that controller,
	// because the group's tag is part of the call.
	UAITalkManager* Talks = FriendlyParams.bRegisterToTalkManager && Group ? UPawnFunctionLibrary::GetAITalkManager(this) : nullptr;
	if (Talks)
	{
		Talks->RegisterActor(this, Group->GroupTag, FriendlyParams.bTalkOnTargetSeen, FriendlyParams.bTalkOnTargetUnseen, FriendlyParams.bTalkOnEnemySpotted,
			FriendlyParams.bTalkOnEnemyLost, FriendlyParams.bTalkOnAllyDeath, FriendlyParams.bTalkOnApproachingCover, FriendlyParams.bTalkOnThrowingGrenade);
	}
	if (UAIStatesComponent* States = OwnController ? OwnController->FindComponentByClass<UAIStatesComponent>() : nullptr)
	{
		// The delegate reports changes only, so the current state is read once by hand; otherwise
		// the cache would stay IDLE until the first change.
		CachedAIState = static_cast<uint32>(States->AIState);
		// Bound to this character weakly: a state change after the ally is gone calls nothing.
		AIStateChangedHandle = States->OnAIStateChanged.AddUObject(this, &AFriendlyAICharacter::OnControllerAIStateChanged);
		// The handle is valid only for the component it came from. Remembering that component lets
		// EndPlay unbind correctly even if the pawn's controller has changed by then.
		WatchedStates = States;
	}
}

void AFriendlyAICharacter::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	// The reference is weak: if the component has already been destroyed, there is nothing left to
	// unbind.
	if (UAIStatesComponent* States = WatchedStates.Get())
	{
		States->OnAIStateChanged.Remove(AIStateChangedHandle);
	}
	AIStateChangedHandle.Reset();
	WatchedStates.Reset();
	Super::EndPlay(EndPlayReason);
}

void AFriendlyAICharacter::OnControllerAIStateChanged(EAIState /*OldState*/, EAIState NewState)
{
	CachedAIState = static_cast<uint32>(NewState);
}

void AFriendlyAICharacter::OnExternalRotationStart(ULookAtComponent* LookAtComponent, FRotator /*ActorRotation*/)
{
	// The look-ats are listed rather than flagged. When two have handed over their turn and one
	// ends, IsExternalRotationActive stays true for the other.
	ExternallyRotatingLookAts.AddUnique(LookAtComponent);
}

void AFriendlyAICharacter::OnExternalRotationEnd(ULookAtComponent* LookAtComponent)
{
	ExternallyRotatingLookAts.Remove(LookAtComponent);
}

void AFriendlyAICharacter::SetShouldUseCoverState(bool bState)
{
	// Without a cover control component the request has no effect and is not remembered.
	if (UAICoverControlComponent* CoverControl = GetComponentByNameOrClass<UAICoverControlComponent>(GetController()))
	{
		CoverControl->SetShouldUseCover(bState);
	}
}

/*
 * Collects interactive components from actors that overlap the owner, and calls TryInteract on
 * them, either from the tick for automatic ones or from Interact. Candidates are held as weak
 * pointers, so entries that have died are dropped during those two passes. StartInteraction and
 * StopInteraction form a pair: the first records mesh visibility, weapon mode and whether control
 * was taken, and the second uses those records to give the pawn back. While bIsInteracting is set
 * between them, neither pass triggers anything.
 */
#include "Interaction/PawnInteractionComponent.h"

#include "AI/AIBTControlComponent.h"
#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"
#include "Interaction/InteractiveComponent.h"

UPawnInteractionComponent::UPawnInteractionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	// Without this flag the engine never calls InitializeComponent, and the overlap events would
	// stay unbound.
	bWantsInitializeComponent = true;
}

void UPawnInteractionComponent::InitializeComponent()
{
	Super::InitializeComponent();
	BindCandidateSources();
}

void UPawnInteractionComponent::BindCandidateSources()
{
	if (AActor* Owner = GetOwner())
	{
		// AddUniqueDynamic keeps a repeated call from binding the same handler twice.
		Owner->OnActorBeginOverlap.AddUniqueDynamic(this, &UPawnInteractionComponent::OnActorBeginOverlap);
		Owner->OnActorEndOverlap.AddUniqueDynamic(this, &UPawnInteractionComponent::OnActorEndOverlap);
	}
}

void UPawnInteractionComponent::BeginPlay()
{
	Super::BeginPlay();
	// Overlaps that began before the events were bound raise no new event, so they are read here.
	// An actor already reported is harmless, because AddOverlappingActor adds each component once.
	if (bRefreshOverlappingInformationOnBeginPlay && GetOwner())
	{
		TArray<AActor*> Overlapping;
		GetOwner()->GetOverlappingActors(Overlapping);
		for (AActor* Actor : Overlapping)
		{
			AddOverlappingActor(Actor);
		}
	}
}

void UPawnInteractionComponent::AddOverlappingActor(AActor* OtherActor)
{
	if (!OtherActor)
	{
		return;
	}
	TArray<UInteractiveComponent*> Interactives;
	OtherActor->GetComponents(Interactives);
	for (UInteractiveComponent* Interactive : Interactives)
	{
		// The flag is read only at this moment; clearing it later does not remove an existing
		// candidate.
		if (Interactive->bEnableInteractionPossibility)
		{
			InteractiveCandidates.AddUnique(Interactive);
		}
	}
}

void UPawnInteractionComponent::RemoveOverlappingActor(AActor* OtherActor)
{
	// An actor being destroyed is skipped; its weak entries are pruned later by TickComponent or
	// Interact.
	if (!IsValid(OtherActor))
	{
		return;
	}
	TArray<UInteractiveComponent*> Interactives;
	OtherActor->GetComponents(Interactives);
	for (UInteractiveComponent* Interactive : Interactives)
	{
		InteractiveCandidates.Remove(Interactive);
	}
}

void UPawnInteractionComponent::OnActorBeginOverlap(AActor* /*OverlappedActor*/, AActor* Other)
{
	AddOverlappingActor(Other);
}

void UPawnInteractionComponent::OnActorEndOverlap(AActor* /*OverlappedActor*/, AActor* Other)
{
	// Another of the owner's components may still touch it.
	if (!IsValid(Other) || (GetOwner() && GetOwner()->IsOverlappingActor(Other)))
	{
		return;
	}
	RemoveOverlappingActor(Other);
}

void UPawnInteractionComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	CurrentInteractionCandidate.Reset();
	if (bIsInteracting)
	{
		return;
	}
	ABaseCharacter* Character = Cast<ABaseCharacter>(GetOwner());
	for (int32 Index = 0; Index < InteractiveCandidates.Num();)
	{
		UInteractiveComponent* Interactive = InteractiveCandidates[Index].Get();
		if (!Interactive)
		{
			// Removal shifts the rest down, so Index must not advance. With A, dead, B, removing
			// index 1 puts B at 1, and the next pass visits it.
			InteractiveCandidates.RemoveAt(Index);
			continue;
		}
		const AActor* Owner = Interactive->GetOwner();
		// An automatic component is tried again on every tick for as long as it stays a candidate,
		// active and on a visible owner.
		if (Interactive->IsActive() && Owner && !Owner->IsHidden() && Interactive->InteractionMethod == EInteractionMethod::IM_Automatic)
		{
			Interactive->TryInteract(Character);
		}
		++Index;
	}
}

void UPawnInteractionComponent::Interact()
{
	if (bIsInteracting)
	{
		return;
	}
	ABaseCharacter* Character = Cast<ABaseCharacter>(GetOwner());
	for (int32 Index = 0; Index < InteractiveCandidates.Num();)
	{
		if (UInteractiveComponent* Interactive = InteractiveCandidates[Index].Get())
		{
			// Unlike the tick, this applies no test of activity, visibility or InteractionMethod
			// before the call.
			Interactive->TryInteract(Character);
			++Index;
		}
		else
		{
			InteractiveCandidates.RemoveAt(Index);
		}
	}
}

void UPawnInteractionComponent::StartInteraction(bool bDisableInput, bool bHideMe, bool bUnequip, AActor* InteractingActor,
	UInteractiveComponent* InteractingComponent)
{
	// Must be read before bIsInteracting is set, or every start would look nested.
	const bool bNested = bIsInteracting;
	bIsInteracting = true;
	bOwnerControlDisabled = bDisableInput;
	if (bDisableInput)
	{
		DisableOwnerControl();
	}
	// A fresh start clears the flag. A nested start without bHideMe keeps it: hidden by the first,
	// true && true stays true, so StopInteraction still restores the meshes.
	bMeshesHidden = bNested && bMeshesHidden;
	AActor* Owner = GetOwner();
	if (bHideMe && Owner)
	{
		// A second start keeps what the first one found: those meshes are hidden by now, and their
		// visibility before the first start is the one to give back.
		bMeshesHidden = true;
		TArray<USkeletalMeshComponent*> Meshes;
		Owner->GetComponents(Meshes);
		for (USkeletalMeshComponent* Mesh : Meshes)
		{
			if (!HiddenMeshVisibility.Contains(Mesh))
			{
				HiddenMeshVisibility.Add(Mesh, Mesh->IsVisible());
			}
			Mesh->SetVisibility(false, true);
		}
	}
	UWeaponComponent* Weapons = GetComponentByNameOrClass<UWeaponComponent>(Owner);
	bWasInNoWeaponMode = Weapons && Weapons->IsNoWeaponModeEnabled();
	if (bUnequip && Weapons && !bWasInNoWeaponMode)
	{
		Weapons->EnableNoWeaponMode(true, false, false, false);
	}
	// Set before the broadcast, so listeners can already read whom the pawn interacts with.
	CurrentInteractingActor = InteractingActor;
	InteractionWith = InteractingComponent;
	OnStartPawnInteraction.Broadcast(Cast<ABaseCharacter>(Owner));
}

void UPawnInteractionComponent::StopInteraction()
{
	bIsInteracting = false;
	// The flag itself is not cleared here. IsInputDisabledByInteraction still turns false because
	// it also needs bIsInteracting, and the next start overwrites it.
	if (bOwnerControlDisabled)
	{
		EnableOwnerControl();
	}
	if (bMeshesHidden)
	{
		for (const TPair<TWeakObjectPtr<USkeletalMeshComponent>, bool>& Entry : HiddenMeshVisibility)
		{
			// A mesh destroyed meanwhile resolves to null and is skipped.
			if (USkeletalMeshComponent* Mesh = Entry.Key.Get(); Mesh && Entry.Value)
			{
				Mesh->SetVisibility(true, true);
			}
		}
		// Old entries would otherwise survive into the next hide, where the Contains test would
		// keep their outdated visibility.
		HiddenMeshVisibility.Reset();
	}
	AActor* Owner = GetOwner();
	if (UWeaponComponent* Weapons = GetComponentByNameOrClass<UWeaponComponent>(Owner); Weapons && !bWasInNoWeaponMode)
	{
		Weapons->EnableNoWeaponMode(false, false, false, false);
	}
	CurrentInteractingActor.Reset();
	InteractionWith = nullptr;
	OnEndPawnInteraction.Broadcast(Cast<ABaseCharacter>(Owner));
}

void UPawnInteractionComponent::DisableOwnerControl()
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	// Owners not driven by an ABaseAIController, such as a player's pawn, are left untouched here.
	if (!Controller)
	{
		return;
	}
	if (UBehaviorTreeComponent* Tree = Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()))
	{
		Tree->StopTree(EBTStopMode::Safe);
	}
	Controller->StopMovement();
}

void UPawnInteractionComponent::EnableOwnerControl()
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	// The behaviour tree is started again through a component on the controller, not on the pawn;
	// a controller without one gets no restart.
	if (UAIBTControlComponent* Control = GetComponentByNameOrClass<UAIBTControlComponent>(Pawn ? Pawn->GetController() : nullptr))
	{
		Control->RunBehaviorTree();
	}
}

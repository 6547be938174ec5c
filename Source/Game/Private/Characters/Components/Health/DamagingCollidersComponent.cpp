/*
 * Maps the owner's shape components to attacks at BeginPlay and turns their overlap events into
 * reports. ToggleGenerateOverlapEvents opens and closes the shapes of one attack; while open, the
 * engine calls OnColliderBeginOverlap, which looks up the attack and broadcasts it.
 * OverlappedActors is one list shared by all attacks, so an actor reported for one is not reported
 * for another until the list is emptied.
 */
#include "Characters/Components/Health/DamagingCollidersComponent.h"

#include "Components/ShapeComponent.h"
#include "Engine/Engine.h"
#include "GameFramework/Actor.h"

UDamagingCollidersComponent::UDamagingCollidersComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UDamagingCollidersComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	TArray<UShapeComponent*> Shapes;
	Owner->GetComponents(Shapes);
	for (UShapeComponent* Shape : Shapes)
	{
		// Designers type the names by hand, so the case is not held against them.
		const FString ShapeName = Shape->GetName();
		// A shape whose name matches no entry stays out of Colliders and is never switched or
		// listened to by this component.
		for (const TPair<FString, ECollidersActions>& Entry : CollidersNames)
		{
			if (Entry.Key.Equals(ShapeName, ESearchCase::IgnoreCase))
			{
				Colliders.Add(Shape, Entry.Value);
				Shape->SetGenerateOverlapEvents(bStartWithOverlapEnabled);
				Shape->OnComponentBeginOverlap.AddUniqueDynamic(this, &UDamagingCollidersComponent::OnColliderBeginOverlap);
				break;
			}
		}
	}
}

void UDamagingCollidersComponent::OnColliderBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	// The owner is skipped because attack shapes sit on its own body and would otherwise report
	// it.
	if (!OtherActor || OtherActor == GetOwner() || OverlappedActors.Contains(OtherActor))
	{
		return;
	}
	// A component that is not in the map, possible because blueprints can call this handler, is
	// reported with the action None.
	const ECollidersActions* Action = Colliders.Find(Cast<UShapeComponent>(OverlappedComponent));
	const ECollidersActions ColliderAction = Action ? *Action : ECollidersActions::None;
	OnOverlapFinished.Broadcast(OtherActor, OtherComp, OverlappedComponent, ColliderAction);
	OverlappedActors.Add(OtherActor);
	if (bDebugEnabled && GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red,
			FString::Printf(TEXT("Collider %s overlapped %s."), OverlappedComponent ? *OverlappedComponent->GetName() : TEXT("None"), *OtherActor->GetName()));
	}
}

void UDamagingCollidersComponent::ToggleGenerateOverlapEvents(bool bEnable, ECollidersActions ColliderAction)
{
	// The list is emptied whichever action is switched off, and before the shapes are looked at,
	// so this happens even when no shape belongs to that action.
	if (!bEnable)
	{
		OverlappedActors.Empty();
	}
	for (const TPair<TObjectPtr<UShapeComponent>, ECollidersActions>& Entry : Colliders)
	{
		UShapeComponent* Shape = Entry.Key.Get();
		// The map can outlive a shape, so destroyed ones are passed over.
		if (Entry.Value != ColliderAction || !IsValid(Shape))
		{
			continue;
		}
		Shape->SetGenerateOverlapEvents(bEnable);
		if (bDebugEnabled)
		{
			Shape->SetHiddenInGame(!bEnable);
		}
	}
}

void UDamagingCollidersComponent::DisableGenerateOverlapEvents()
{
	for (const TPair<TObjectPtr<UShapeComponent>, ECollidersActions>& Entry : Colliders)
	{
		if (UShapeComponent* Shape = Entry.Key.Get(); IsValid(Shape))
		{
			Shape->SetGenerateOverlapEvents(false);
		}
	}
}

#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"

#include "Components/ShapeComponent.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"

UDynamicLevelSequenceComponent::UDynamicLevelSequenceComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDynamicLevelSequenceComponent::BeginPlay()
{
	Super::BeginPlay();
	BindTrigger(true);
}

void UDynamicLevelSequenceComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	BindTrigger(false);
	Super::EndPlay(EndPlayReason);
}

void UDynamicLevelSequenceComponent::SetTriggerComponent(UShapeComponent* InTriggerComponent)
{
	if (InTriggerComponent == TriggerComponent)
	{
		return;
	}
	BindTrigger(false);
	PlayerThrowerComponent = nullptr;
	TriggerComponent = InTriggerComponent;
	if (HasBegunPlay())
	{
		BindTrigger(true);
	}
}

void UDynamicLevelSequenceComponent::BindTrigger(bool bBind)
{
	if (!TriggerComponent || bBind == bTriggerBound)
	{
		return;
	}
	bTriggerBound = bBind;
	if (!bBind)
	{
		TriggerComponent->OnComponentBeginOverlap.RemoveDynamic(this, &UDynamicLevelSequenceComponent::OnTriggerBeginOverlap);
		TriggerComponent->OnComponentEndOverlap.RemoveDynamic(this, &UDynamicLevelSequenceComponent::OnTriggerEndOverlap);
		return;
	}
	TriggerComponent->OnComponentBeginOverlap.AddDynamic(this, &UDynamicLevelSequenceComponent::OnTriggerBeginOverlap);
	TriggerComponent->OnComponentEndOverlap.AddDynamic(this, &UDynamicLevelSequenceComponent::OnTriggerEndOverlap);
	// A player already standing in the place counts at once.
	TArray<AActor*> Inside;
	TriggerComponent->GetOverlappingActors(Inside);
	for (AActor* Actor : Inside)
	{
		if (IsPlayerPawn(Actor))
		{
			PlayerThrowerComponent = Actor->FindComponentByClass<UFPPThrowerComponent>();
		}
	}
}

bool UDynamicLevelSequenceComponent::IsPlayerPawn(const AActor* Actor)
{
	const APawn* Pawn = Cast<APawn>(Actor);
	return Pawn && Pawn->IsPlayerControlled();
}

void UDynamicLevelSequenceComponent::OnTriggerBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (IsPlayerPawn(OtherActor))
	{
		PlayerThrowerComponent = OtherActor->FindComponentByClass<UFPPThrowerComponent>();
	}
}

void UDynamicLevelSequenceComponent::OnTriggerEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
	// One of the player's components leaving is not the player leaving.
	if (IsPlayerPawn(OtherActor) && TriggerComponent && !TriggerComponent->IsOverlappingActor(OtherActor))
	{
		PlayerThrowerComponent = nullptr;
	}
}

TArray<APawn*> UDynamicLevelSequenceComponent::GetPawnsInsideTrigger() const
{
	TArray<APawn*> Pawns;
	if (!TriggerComponent)
	{
		return Pawns;
	}
	TArray<AActor*> Inside;
	TriggerComponent->GetOverlappingActors(Inside, APawn::StaticClass());
	for (AActor* Actor : Inside)
	{
		APawn* Pawn = Cast<APawn>(Actor);
		if (Pawn && !IsPlayerPawn(Pawn))
		{
			Pawns.AddUnique(Pawn);
		}
	}
	return Pawns;
}

void UDynamicLevelSequenceComponent::PlayDynamicLevelSequence(const FDynamicSequenceConfig& Config)
{
	PlayedConfig = Config;
	bIsPlaying = true;
}

AActor* UDynamicLevelSequenceComponent::GetBoundActor(FName BindingTag) const
{
	if (!bIsPlaying || BindingTag.IsNone())
	{
		return nullptr;
	}
	for (const FDynamicBinding& Binding : PlayedConfig.DynamicBindings)
	{
		if (Binding.BindingTag == BindingTag)
		{
			return Binding.ActorRef;
		}
	}
	const TObjectPtr<AActor>* Own = SequenceBindings.Find(BindingTag);
	return Own ? Own->Get() : nullptr;
}

#include "Characters/Components/MySkeletalMeshComponent.h"

#include "Characters/Components/AiHealthComponent.h"
#include "GameFramework/Actor.h"

void UMySkeletalMeshComponent::AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	if (bIgnoreRadialImpulse)
	{
		return;
	}
	const AActor* Owner = GetOwner();
	if (UAiHealthComponent* Health = Owner ? Owner->FindComponentByClass<UAiHealthComponent>() : nullptr)
	{
		Health->CacheRadialImpulse(Origin, Radius, Strength, Falloff);
		return;
	}
	Super::AddRadialImpulse(Origin, Radius, Strength, Falloff, bVelChange);
}

void UMySkeletalMeshComponent::AddRadialImpulseForRagdoll(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	Super::AddRadialImpulse(Origin, Radius, Strength, Falloff, bVelChange);
}

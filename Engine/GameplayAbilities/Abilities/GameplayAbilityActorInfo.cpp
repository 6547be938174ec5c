/*
 * Works out which actors and components an ability acts through. InitFromActor stores the owner
 * and the ability system, then hands over to SetAvatarActor, which derives the controller, mesh,
 * anim instance and movement component. The owner has to be stored first, because the controller
 * search reads it.
 */
#include "Abilities/GameplayAbilityActorInfo.h"

#include "AbilitySystemComponent.h"
#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

namespace
{
APlayerController* FindPlayerController(AActor* Owner, AActor* Avatar)
{
	// The owner chain first (a player state or weapon owned by its controller), then the pawns.
	for (AActor* Test = Owner; Test; Test = Test->GetOwner())
	{
		if (APlayerController* Controller = Cast<APlayerController>(Test))
		{
			return Controller;
		}
	}
	// A possessed pawn is reached through its controller, whatever its owner chain holds. An AI
	// controller fails the cast, so the search moves on to the avatar.
	for (AActor* Test : {Owner, Avatar})
	{
		if (const APawn* Pawn = Cast<APawn>(Test))
		{
			if (APlayerController* Controller = Cast<APlayerController>(Pawn->GetController()))
			{
				return Controller;
			}
		}
	}
	return nullptr;
}
}

void FGameplayAbilityActorInfo::InitFromActor(AActor* InOwnerActor, AActor* InAvatarActor, UAbilitySystemComponent* InAbilitySystemComponent)
{
	OwnerActor = InOwnerActor;
	AbilitySystemComponent = InAbilitySystemComponent;
	SetAvatarActor(InAvatarActor);
}

void FGameplayAbilityActorInfo::SetAvatarActor(AActor* InAvatarActor)
{
	AvatarActor = InAvatarActor;
	PlayerController = FindPlayerController(OwnerActor.Get(), InAvatarActor);

	USkeletalMeshComponent* Mesh = nullptr;
	if (const ACharacter* Character = Cast<ACharacter>(InAvatarActor))
	{
		Mesh = Character->GetMesh();
	}
	if (!Mesh && InAvatarActor)
	{
		Mesh = InAvatarActor->FindComponentByClass<USkeletalMeshComponent>();
	}
	// With a null avatar Mesh is still null here, so nothing of the previous avatar stays behind.
	SkeletalMeshComponent = Mesh;
	AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	MovementComponent = InAvatarActor ? InAvatarActor->FindComponentByClass<UMovementComponent>() : nullptr;
}

void FGameplayAbilityActorInfo::ClearActorInfo()
{
	*this = FGameplayAbilityActorInfo();
}

UAnimInstance* FGameplayAbilityActorInfo::GetAnimInstance() const
{
	const USkeletalMeshComponent* Mesh = SkeletalMeshComponent.Get();
	// The stored instance is used only once the mesh is gone. A live mesh without an anim instance
	// gives null.
	return Mesh ? Mesh->GetAnimInstance() : AnimInstance.Get();
}

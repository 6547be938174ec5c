// The actor info abilities work with: made at initialisation with the owner as both owner and
// avatar, and from InitAbilityActorInfo: the player controller found from the owner or the
// avatar pawn, the avatar's mesh, anim instance and movement, all gone when the actors are.

#include "AbilityTestTypes.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"

#include <gtest/gtest.h>

namespace
{
TEST(AbilityActorInfo, FollowsTheOwnerAndAvatarItIsGiven)
{
	MountTestFixtureContent();
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	APlayerController* Controller = World.GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	AAbilityTestCharacter* Character = World.Spawn<AAbilityTestCharacter>();
	ASSERT_NE(Character, nullptr);
	Character->GetMesh()->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/Montages/SK_Montages")));
	Character->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	AAbilityTestActor* Item = World.Spawn<AAbilityTestActor>();
	UAbilitySystemComponent* Abilities = Character->AbilitySystem;

	// Made at initialisation: the owner is both, nobody controls it yet.
	const FGameplayAbilityActorInfo& Info = *Abilities->AbilityActorInfo;
	EXPECT_EQ(Info.OwnerActor.Get(), Character);
	EXPECT_EQ(Info.AvatarActor.Get(), Character);
	EXPECT_EQ(Info.AbilitySystemComponent.Get(), Abilities);
	EXPECT_EQ(Info.PlayerController.Get(), nullptr);
	EXPECT_EQ(Info.SkeletalMeshComponent.Get(), Character->GetMesh());
	EXPECT_EQ(Info.GetAnimInstance(), Character->GetMesh()->GetAnimInstance());
	EXPECT_NE(Info.GetAnimInstance(), nullptr);
	EXPECT_EQ(Info.MovementComponent.Get(), Character->GetCharacterMovement());

	const struct
	{
		const TCHAR* Name;
		AActor* Owner;
		AActor* Avatar;
		bool bPlayer;
		bool bMesh;
	} Cases[] = {
		{TEXT("the possessed character as both"), Character, Character, true, true},
		{TEXT("owned by the controller, acting through the character"), Controller, Character, true, true},
		{TEXT("an actor without mesh or controller"), Item, Item, false, false},
	};
	Controller->Possess(Character);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Abilities->InitAbilityActorInfo(Case.Owner, Case.Avatar);
		EXPECT_EQ(Abilities->GetOwnerActor(), Case.Owner);
		EXPECT_EQ(Abilities->GetAvatarActor(), Case.Avatar);
		EXPECT_EQ(Info.PlayerController.Get(), Case.bPlayer ? Controller : nullptr);
		EXPECT_EQ(Info.SkeletalMeshComponent.Get(), Case.bMesh ? Character->GetMesh() : nullptr);
		EXPECT_EQ(Info.GetAnimInstance() != nullptr, Case.bMesh);
	}

	// A gone avatar reads as null, and nothing can be activated through it.
	Abilities->InitAbilityActorInfo(Character, Item);
	const FGameplayAbilitySpecHandle Handle = Abilities->GiveAbility(FGameplayAbilitySpec(UAbilityTestAbility::StaticClass()));
	Item->Destroy();
	World.Step();
	EXPECT_EQ(Abilities->GetAvatarActor(), nullptr);
	EXPECT_FALSE(Abilities->TryActivateAbility(Handle));
}
}

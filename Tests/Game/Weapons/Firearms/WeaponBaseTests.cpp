// The weapon base on a real world: how a holder takes it (attachment, one death binding, the mesh
// tick of non-player carriers), the no-weapon hidden rule, the montage each carrier plays and its
// blends per play, the reload block, equip and unequip lengths, the carrier's speed while
// shooting, reload synchronisation, the aiming speed, ticks switched off and on, the reload that
// only its own montage ends, muzzle, aim origin and aim direction (with perfect aim), and the
// console-variable gates.

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "FirearmsTestFixture.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "TestMontages.h"
#include "Weapons/AimingComponent.h"

namespace WeaponBaseTestsPrivate
{
// Compares axis by axis, so a failure tells which component is off. The text names the case, since
// several calls share one test.
void ExpectNear(const FVector& Actual, const FVector& Expected, const FString& What, double Tolerance = 1e-3)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << *What;
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << *What;
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << *What;
}

// Counts how often an object is bound. A plain check for a binding could not tell one from two,
// and a double binding is what the tests look for.
int32 BindingsOf(const UObject* Object, const FOnHealthComponentDeath& Delegate)
{
	int32 Count = 0;
	for (const UObject* Bound : Delegate.GetAllObjects())
	{
		Count += Bound == Object ? 1 : 0;
	}
	return Count;
}

// Keeps handing a weapon over apart from equipping it, so a test can look at the state between the
// two steps.
class FWeaponBaseTest : public FFirearmsTest
{
protected:
	// A weapon handed to the holder, not yet equipped.
	AFirearmsTestWeapon* SpawnWeapon(UWeaponComponent* Holder)
	{
		AFirearmsTestWeapon* Weapon = World->Spawn<AFirearmsTestWeapon>(AFirearmsTestWeapon::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
		// Without a holder the weapon stays loose. Tests use that for the nobody case or to set
		// the carrier directly.
		if (Weapon && Holder)
		{
			Weapon->AssignWeaponComponent(Holder);
		}
		return Weapon;
	}

	// The player's body plays montages.
	void AnimatePlayer()
	{
		// A montage needs both a body mesh and an anim instance. Tests that expect the player's
		// body to play something call this first.
		Player->GetMesh()->SetSkeletalMeshAsset(FirearmsTest::BodyMesh());
		Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	}
};
} // namespace WeaponBaseTestsPrivate

using namespace WeaponBaseTestsPrivate;

TEST_F(FWeaponBaseTest, AHolderAttachesItHiddenBindsItToTheDeathOnceAndTheDetachLetsGo)
{
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	ASSERT_NE(Holder, nullptr);
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Holder->Weapons);
	ASSERT_NE(Weapon, nullptr);
	// SpawnWeapon has already assigned this holder. The repeat is on purpose and must not add a
	// second binding.
	Weapon->AssignWeaponComponent(Holder->Weapons);

	EXPECT_EQ(Weapon->GetOwnerCharacter(), Holder);
	EXPECT_EQ(Weapon->GetOwnerWeaponComponent(), Holder->Weapons);
	EXPECT_EQ(Weapon->WeaponMesh->GetAttachParent(), Holder->GetMesh());
	EXPECT_EQ(Weapon->WeaponMesh->GetAttachSocketName(), FirearmsTest::HandSocket);
	// The mesh hangs on the hand's socket while the collision follows the holder's root, so the
	// collision does not swing with the animated hand.
	EXPECT_EQ(Weapon->CollisionComp->GetAttachParent(), Holder->GetRootComponent());
	// The carrier is ignored in the weapon mesh's moves, so the mesh is not blocked by the body
	// that holds it.
	EXPECT_TRUE(Weapon->WeaponMesh->GetMoveIgnoreActors().Contains(Holder));
	EXPECT_TRUE(Weapon->IsHidden());
	EXPECT_EQ(BindingsOf(Weapon, Holder->Health->OnDeath), 1) << "assigned twice, bound once";
	// Not the player: the mesh never ticks, even once equipped.
	EXPECT_FALSE(Weapon->bTickWeaponMesh);
	Weapon->Equip();
	EXPECT_FALSE(Weapon->WeaponMesh->IsComponentTickEnabled());
	// The actor's tick and the mesh's tick are separate: equipping starts the first for this
	// carrier and leaves the second off.
	EXPECT_TRUE(Weapon->IsActorTickEnabled());

	// The carrier's death switches the weapon off.
	UGameplayStatics::ApplyDamage(Holder, 100000.f, nullptr, nullptr, UDamageType::StaticClass());
	// The checks below mean something only if the damage really killed the holder.
	ASSERT_FALSE(Holder->Health->IsAlive());
	EXPECT_FALSE(Weapon->IsActorTickEnabled());
	// The flag records that the tick was taken away by the weapon itself, which a later resume
	// relies on.
	EXPECT_TRUE(Weapon->bActorTickPaused);

	// Detached, it no longer listens to that carrier.
	AFirearmsTestHolder* Second = SpawnHolder(FVector(500.0, 300.0, 100.0));
	// The first holder is dead by now, so the detach is tried on a fresh, living one.
	AFirearmsTestWeapon* Loose = SpawnWeapon(Second->Weapons);
	ASSERT_EQ(BindingsOf(Loose, Second->Health->OnDeath), 1);
	Loose->DetachFromOwner(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_EQ(BindingsOf(Loose, Second->Health->OnDeath), 0);
	EXPECT_EQ(Loose->WeaponMesh->GetAttachParent(), nullptr);
}

TEST_F(FWeaponBaseTest, ThePlayersWeaponTicksItsMeshAndListensToThePlayersAim)
{
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Player->WeaponComponent);
	ASSERT_NE(Weapon, nullptr);
	// The mesh tick is switched off by hand, so finding it on after Equip proves that Equip turned
	// it on.
	Weapon->WeaponMesh->SetComponentTickEnabled(false);
	EXPECT_TRUE(Weapon->bTickWeaponMesh);
	EXPECT_TRUE(Player->AimingComponent->OnAimStateChanged.IsAlreadyBound(Weapon, &AWeapon::AimingStateHasChangedEvent));
	Weapon->Equip();
	EXPECT_TRUE(Weapon->WeaponMesh->IsComponentTickEnabled());

	// The next weapon the player takes is the only one that hears the aim.
	AFirearmsTestWeapon* Next = SpawnWeapon(Player->WeaponComponent);
	// Assigning the new weapon has to bind it and unbind the previous one, or two weapons would
	// react to the same aim change.
	EXPECT_TRUE(Player->AimingComponent->OnAimStateChanged.IsAlreadyBound(Next, &AWeapon::AimingStateHasChangedEvent));
	EXPECT_FALSE(Player->AimingComponent->OnAimStateChanged.IsAlreadyBound(Weapon, &AWeapon::AimingStateHasChangedEvent));
}

TEST_F(FWeaponBaseTest, AShowRequestInNoWeaponModeIsRefusedOutsideAnAction)
{
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	struct FCase
	{
		const TCHAR* Name;
		bool bHolder;
		bool bNoWeaponMode;
		EWeaponEquipState State;
		bool bStayHidden;
		bool bShown;
	};
	// A request to show is refused when there is no holder, or when the holder is in no-weapon
	// mode and not in an action. Clearing bStayHiddenInNoWeaponMode lifts the rule altogether,
	// even without a holder.
	const FCase Cases[] = {
		{TEXT("no holder"), false, false, EWeaponEquipState::Equipped, true, false},
		{TEXT("in hand"), true, false, EWeaponEquipState::Equipped, true, true},
		{TEXT("no-weapon mode"), true, true, EWeaponEquipState::Equipped, true, false},
		{TEXT("no-weapon mode during an action"), true, true, EWeaponEquipState::Action, true, true},
		{TEXT("a weapon a script keeps shown"), false, true, EWeaponEquipState::Equipped, false, true},
	};
	for (const FCase& Case : Cases)
	{
		AFirearmsTestWeapon* Weapon = SpawnWeapon(Case.bHolder ? Holder->Weapons.Get() : nullptr);
		// Every case starts hidden, so a visible weapon can only come from the show request below.
		Weapon->SetActorHiddenInGame(true);
		Weapon->bStayHiddenInNoWeaponMode = Case.bStayHidden;
		// The mode and the state must be in place before the request, because the weapon decides
		// at the moment it is asked to show.
		Holder->Weapons->bNoWeaponMode = Case.bNoWeaponMode;
		Holder->Weapons->SetWeaponEquipState(Case.State);
		Weapon->SetActorHiddenInGame(false);
		EXPECT_EQ(!Weapon->IsHidden(), Case.bShown) << Case.Name;
		// Hiding is never refused.
		Weapon->SetActorHiddenInGame(true);
		EXPECT_TRUE(Weapon->IsHidden()) << Case.Name;
		Weapon->Destroy();
	}
	Holder->Weapons->bNoWeaponMode = false;
}

TEST_F(FWeaponBaseTest, ThePlayerPlaysTheFirstPersonMontageAndAnyOtherCarrierTheThirdPersonOne)
{
	AnimatePlayer();
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	struct FCase
	{
		const TCHAR* Name;
		APawn* Carrier;
		UAnimMontage* Expected;
	};
	// This weapon just supplies the expected montages. They are compared by pointer with those of
	// another weapon, so the test weapons have to share their montage objects.
	AFirearmsTestWeapon* Probe = SpawnWeapon(nullptr);
	const FCase Cases[] = {
		{TEXT("the player"), Player, Probe->EquipAnim.Pawn1P},
		{TEXT("an AI"), Holder, Probe->EquipAnim.Pawn3P},
		{TEXT("nobody"), nullptr, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		AFirearmsTestWeapon* Weapon = SpawnWeapon(nullptr);
		// The character alone is set, without a weapon component, which shows that the choice of
		// montage depends on the carrier and nothing more.
		Weapon->SetOwnerCharacter(Case.Carrier);
		EXPECT_EQ(Weapon->GetCarrierMontage(Weapon->EquipAnim), Case.Expected) << Case.Name;
		const float Length = Weapon->PlayWeaponAnimation(Weapon->EquipAnim, 1.f, false);
		// With nobody to play on, there is no montage and the length is 0, not an error.
		EXPECT_FLOAT_EQ(Length, Case.Expected ? FirearmsTest::EquipLength : 0.f) << Case.Name;
		if (Case.Expected)
		{
			const UAnimInstance* Body = UPawnFunctionLibrary::GetMainMesh(Case.Carrier)->GetAnimInstance();
			EXPECT_TRUE(Body->Montage_IsPlaying(Case.Expected)) << Case.Name;
		}
		Weapon->Destroy();
	}
}

TEST_F(FWeaponBaseTest, TheBlendsOfThePlayersShootMontageBelongToThePlayNotToTheAsset)
{
	AnimatePlayer();
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Player->WeaponComponent);
	UAnimMontage* Shoot = Weapon->ShootAnim.Pawn1P;
	// The asset's own values are noted before the first shot, to be compared once the shooting is
	// over.
	const float AssetBlendIn = Shoot->GetDefaultBlendInTime();
	const float AssetBlendOut = Shoot->GetDefaultBlendOutTime();
	const float AssetTrigger = Shoot->BlendOutTriggerTime;
	UAnimInstance* Body = Player->GetMesh()->GetAnimInstance();

	Weapon->StartShooting();
	ASSERT_TRUE(Body->Montage_IsPlaying(Shoot));
	EXPECT_FLOAT_EQ(Body->Montage_GetBlendTime(Shoot), Weapon->ShootBlendTime) << "the play blends in over the weapon's time";
	// The blend settings of one play live in its montage instance. The pointer is used again after
	// StopShooting, which holds because the montage goes on playing.
	const FAnimMontageInstance* Play = Body->GetActiveInstanceForMontage(Shoot);
	ASSERT_NE(Play, nullptr);
	// Get returns its argument when the override is unset. The argument 0 differs from the
	// expected -1, so a missing override fails the check.
	EXPECT_EQ(Play->BlendOutTriggerTimeOverride.Get(0.f), -1.f);

	// Let go of from the hip: it is not stopped, it blends out by itself at its end.
	Weapon->StopShooting(false);
	EXPECT_TRUE(Body->Montage_IsPlaying(Shoot));
	EXPECT_FLOAT_EQ(Play->BlendOutTimeOverride.Get(0.f), Weapon->ShootBlendTime);
	// The default is turned round to -1 here for the same reason, since the expected value is now
	// 0. A trigger time of 0 starts the blend out at the montage's very end.
	EXPECT_EQ(Play->BlendOutTriggerTimeOverride.Get(-1.f), 0.f);

	// The asset every carrier shares is as it was.
	EXPECT_FLOAT_EQ(Shoot->GetDefaultBlendInTime(), AssetBlendIn);
	EXPECT_FLOAT_EQ(Shoot->GetDefaultBlendOutTime(), AssetBlendOut);
	EXPECT_FLOAT_EQ(Shoot->BlendOutTriggerTime, AssetTrigger);

	// An AI's shoot montage is stopped.
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	AFirearmsTestWeapon* Other = SpawnWeapon(Holder->Weapons);
	Other->StartShooting();
	UAnimInstance* HolderBody = Holder->GetMesh()->GetAnimInstance();
	ASSERT_TRUE(HolderBody->Montage_IsPlaying(Other->ShootAnim.Pawn3P));
	// The same call that lets the player's montage run on has to end this one, as the holder is
	// not the player.
	Other->StopShooting(false);
	EXPECT_FALSE(HolderBody->Montage_IsPlaying(Other->ShootAnim.Pawn3P));
}

TEST_F(FWeaponBaseTest, ARunningReloadBlocksEveryMontageButTheUnequip)
{
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Holder->Weapons);
	// The flag is set by hand, so the block is tested without any reload montage running.
	Weapon->bIsReloading = true;
	EXPECT_FLOAT_EQ(Weapon->PlayWeaponAnimation(Weapon->ShootAnim, 1.f, false), 0.f);
	EXPECT_FLOAT_EQ(Weapon->Equip(), 0.f) << "equipping does not pass the block";
	// The last argument lets a montage pass the block, and the full 0.6 s of the shoot montage
	// come back in place of 0.
	EXPECT_FLOAT_EQ(Weapon->PlayWeaponAnimation(Weapon->ShootAnim, 1.f, true), 0.6f);
	// Set again so that the unequip starts from a running reload, whatever the montage before it
	// did to the flag.
	Weapon->bIsReloading = true;
	EXPECT_FLOAT_EQ(Weapon->Unequip(false), FirearmsTest::UnequipLength) << "the unequip ends the reload and plays";
	EXPECT_FALSE(Weapon->bIsReloading);
}

TEST_F(FWeaponBaseTest, EquipAndUnequipReturnTheirMontagesLengthsAndTheSpecialFallsBack)
{
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Holder->Weapons);
	UFirearmsEquipListener* Listener = NewObject<UFirearmsEquipListener>(Weapon);
	Weapon->OnWeaponEquippedStateChanged.AddDynamic(Listener, &UFirearmsEquipListener::OnEquippedStateChanged);
	EXPECT_FALSE(Weapon->IsActorTickEnabled()) << "a weapon ticks once equipped";
	EXPECT_FLOAT_EQ(Weapon->Equip(), FirearmsTest::EquipLength);
	EXPECT_TRUE(Weapon->IsActorTickEnabled());
	EXPECT_FLOAT_EQ(Weapon->Unequip(false), FirearmsTest::UnequipLength);
	EXPECT_FLOAT_EQ(Weapon->Unequip(true), FirearmsTest::SpecialUnequipLength);
	// An empty animation set stands for a weapon without a special unequip, and the fallback must
	// return the normal length.
	Weapon->SpecialUnequipAnim = FWeaponAnim();
	EXPECT_FLOAT_EQ(Weapon->Unequip(true), FirearmsTest::UnequipLength) << "no special montage: the normal one";
	Weapon->UnequipAnim = FWeaponAnim();
	Weapon->EquipAnim = FWeaponAnim();
	EXPECT_FLOAT_EQ(Weapon->Unequip(true), 0.f);
	EXPECT_FLOAT_EQ(Weapon->Equip(), 0.f);
	// One equip, four unequips and one equip again. The last two calls have no montage and return
	// 0, yet they still announce the new state.
	const TArray<bool> Expected = {true, false, false, false, false, true};
	EXPECT_EQ(Listener->States, Expected);
}

TEST_F(FWeaponBaseTest, ShootingSlowsTheCarrierByTheWeaponsFactorUntilItStops)
{
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Holder->GetCharacterMovement());
	ASSERT_NE(Movement, nullptr);
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Holder->Weapons);
	Weapon->WeaponMovementSpeedModifier = 0.5f;
	Weapon->StartShooting();
	EXPECT_TRUE(Weapon->IsShooting());
	// Four seconds leave a gradual change time to settle, and the check allows a remainder of
	// 0.01.
	World->AdvanceSeconds(4.0);
	EXPECT_NEAR(Movement->GetDirectionalSpeedMultiplier(), 0.5f, 0.01f);
	Weapon->StopShooting(false);
	EXPECT_FALSE(Weapon->IsShooting());
	World->AdvanceSeconds(4.0);
	EXPECT_NEAR(Movement->GetDirectionalSpeedMultiplier(), 1.f, 0.01f);
}

TEST_F(FWeaponBaseTest, TheReloadAnimationThatIsBehindCatchesUpWithTheOther)
{
	AnimatePlayer();
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Player->WeaponComponent);
	// Two animations run in a reload: this one on the weapon's mesh and the montage on the
	// carrier's body. The test is about keeping them at the same time.
	Weapon->WeaponReloadAnim = FirearmsTest::Montage(TEXT("FirearmsMeshReload"), FirearmsTest::ReloadLength);
	Weapon->Equip();
	Weapon->Reload(1.f);
	ASSERT_TRUE(Weapon->bIsReloading);
	UAnimInstance* Body = Player->GetMesh()->GetAnimInstance();
	UAnimMontage* Carrier = Weapon->ReloadAnim.Pawn1P;
	ASSERT_TRUE(Body->Montage_IsPlaying(Carrier));
	ASSERT_EQ(Weapon->WeaponMesh->AnimationData.AnimToPlay, Weapon->WeaponReloadAnim);

	struct FCase
	{
		const TCHAR* Name;
		float Weapon;
		float Carrier;
		float Both;
	};
	// The later of the two positions wins, so neither animation is ever moved back: 0.5 against
	// 0.2 gives 0.5 for both, and 0.3 against 0.7 gives 0.7. A gap of 0.0005 is left alone, which
	// the table marks with -1.
	const FCase Cases[] = {
		{TEXT("the weapon ahead: the carrier catches up"), 0.5f, 0.2f, 0.5f},
		{TEXT("the carrier ahead: the weapon jumps"), 0.3f, 0.7f, 0.7f},
		{TEXT("within the tolerance: nothing moves"), 0.4f, 0.4005f, -1.f},
	};
	for (const FCase& Case : Cases)
	{
		// The false keeps the jump from firing the notifies between the old and the new position.
		Weapon->WeaponMesh->SetPosition(Case.Weapon, false);
		Body->Montage_SetPosition(Carrier, Case.Carrier);
		// A tick of zero length advances neither animation, so any change of position comes from
		// the synchronisation.
		Weapon->Tick(0.f);
		EXPECT_NEAR(Weapon->WeaponMesh->GetPosition(), Case.Both < 0.f ? Case.Weapon : Case.Both, 1e-4) << Case.Name;
		EXPECT_NEAR(Body->Montage_GetPosition(Carrier), Case.Both < 0.f ? Case.Carrier : Case.Both, 1e-4) << Case.Name;
	}
	// Without the synchronisation each keeps its own time.
	Weapon->bUseSyncAnimations = false;
	// The gap of 0.5 s is far beyond the tolerance and would be closed if the synchronisation were
	// still on.
	Weapon->WeaponMesh->SetPosition(0.6f, false);
	Body->Montage_SetPosition(Carrier, 0.1f);
	Weapon->Tick(0.f);
	EXPECT_NEAR(Body->Montage_GetPosition(Carrier), 0.1f, 1e-4);
}

TEST_F(FWeaponBaseTest, OnlyTheReloadMontageItStartedFinishesTheReload)
{
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Holder->Weapons);
	Weapon->Equip();
	Weapon->Reload(1.f);
	ASSERT_TRUE(Weapon->bIsReloading);
	// A hit reaction in another slot plays and ends while the reload goes on.
	UAnimInstance* Body = Holder->GetMesh()->GetAnimInstance();
	// The other slot matters: a montage in the reload's own slot group would interrupt the reload
	// and end it for a different reason.
	UAnimMontage* HitReaction = CachedTestMontage(TEXT("FirearmsHitReaction"), 0.2f, TEXT("UpperBody"));
	// The last argument keeps Montage_Play from stopping the montages already running, the reload
	// among them.
	ASSERT_GT(Body->Montage_Play(HitReaction, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false), 0.f);
	// This is twice the hit reaction's 0.2 s, so its end has been reported by now.
	World->AdvanceSeconds(0.4);
	ASSERT_FALSE(Body->Montage_IsActive(HitReaction));
	EXPECT_TRUE(Weapon->bIsReloading) << "another montage's end leaves the reload running";
	// Together with the 0.4 s before it, this wait goes past the reload's full length.
	World->AdvanceSeconds(FirearmsTest::ReloadLength);
	EXPECT_FALSE(Weapon->bIsReloading) << "its own montage's end finishes it";
}

// The view has to arrive when the aim animation ends, so the speed is the change in field of view
// divided by the animation's length, with a lower limit on the length.
TEST_F(FWeaponBaseTest, TheAimSpeedMakesTheViewChangeLastAsLongAsTheAimAnimation)
{
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Player->WeaponComponent);
	UAimingComponent* Aiming = Player->AimingComponent;
	Weapon->AimFovValue = 60.f;
	struct FCase
	{
		const TCHAR* Name;
		float Length;
	};
	const FCase Cases[] = {
		{TEXT("a 0.4 s aim"), FirearmsTest::AimLength},
		{TEXT("an aim of no length"), 0.f},
	};
	for (const FCase& Case : Cases)
	{
		Weapon->WeaponAimAnim = MakeTestMontage(Case.Length);
		Weapon->StartAiming();
		// From the view the aim starts from.
		const float Speed = FMath::Abs(Aiming->OldFovValue - 60.f) / FMath::Max(Case.Length, 0.0001f);
		EXPECT_TRUE(Weapon->bIsAiming) << Case.Name;
		EXPECT_TRUE(Aiming->bAimActive) << Case.Name;
		EXPECT_FLOAT_EQ(Aiming->TargetFov, 60.f) << Case.Name;
		// From a view of 90 to 60 in 0.4 s the speed would be 75 a second. With a length of 0 the
		// division uses 0.0001 instead, which gives 300000, in effect an immediate change and no
		// division by zero.
		EXPECT_FLOAT_EQ(Aiming->AimingSpeed, Speed) << Case.Name;
		Weapon->StopAiming();
		EXPECT_FALSE(Weapon->bIsAiming) << Case.Name;
		EXPECT_FALSE(Aiming->bAimActive) << Case.Name;
		// An animation of no length has nothing left to play out, so the loop check applies to the
		// first case alone.
		if (Case.Length > 0.f)
		{
			// The playing aim animation runs to its end and stops looping.
			EXPECT_FALSE(Weapon->WeaponMesh->IsLooping()) << Case.Name;
		}
	}
	// An AI aims without the player's view.
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	AFirearmsTestWeapon* Other = SpawnWeapon(Holder->Weapons);
	// The player's speed is noted first, because an AI's aim must leave the player's aiming
	// component untouched.
	const float PlayerSpeed = Aiming->AimingSpeed;
	Other->StartAiming();
	EXPECT_TRUE(Other->bIsAiming);
	EXPECT_FLOAT_EQ(Aiming->AimingSpeed, PlayerSpeed);
}

TEST_F(FWeaponBaseTest, ActivateBringsBackOnlyTheTicksDeactivateTookAndAWeaponThatMustCoolKeepsThem)
{
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Player->WeaponComponent);
	Weapon->Equip();
	Weapon->StartShooting();
	// The weapon is made to shoot and reload at once, so that suspending has both to end.
	Weapon->bIsReloading = true;
	Weapon->SuspendWeapon();
	EXPECT_FALSE(Weapon->IsShooting());
	EXPECT_FALSE(Weapon->bIsReloading);
	EXPECT_FALSE(Weapon->IsActorTickEnabled());
	EXPECT_FALSE(Weapon->WeaponMesh->IsComponentTickEnabled());
	// Both ticks were running before the suspend, so both have to come back.
	Weapon->ResumeWeapon();
	EXPECT_TRUE(Weapon->IsActorTickEnabled());
	EXPECT_TRUE(Weapon->WeaponMesh->IsComponentTickEnabled());

	// With this off, the actor's tick survives the suspend. Nothing was taken, so the paused flag
	// has to stay false as well.
	Weapon->bPauseTickWhenInactive = false;
	Weapon->SuspendWeapon();
	EXPECT_TRUE(Weapon->IsActorTickEnabled());
	EXPECT_FALSE(Weapon->bActorTickPaused);
	Weapon->OnUnequipped();
	EXPECT_TRUE(Weapon->IsActorTickEnabled()) << "nor does putting it away stop it";
}

// The sources of an aim are added one after another and none is removed, so each new result shows
// that the newest source outranks those before it: the scripted place, then the target, then the
// precise shots' target.
TEST_F(FWeaponBaseTest, TheMuzzleAndTheAimFollowTheCarrierAndPerfectAimFindsTheTarget)
{
	using namespace WeaponBaseTestsPrivate;
	// Facing +Y, so its look and the muzzle differ from the world's axes.
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(800.0, 0.0, 100.0), FRotator(0.0, 90.0, 0.0));
	ABaseAIController* AI = Cast<ABaseAIController>(Holder->GetController());
	ASSERT_NE(AI, nullptr);
	AFirearmsTestWeapon* Weapon = SpawnWeapon(Holder->Weapons);
	const FVector Muzzle = Weapon->WeaponMesh->GetSocketLocation(FirearmsTest::MuzzleSocket);
	ExpectNear(Weapon->GetMuzzleLocation(), Muzzle, TEXT("the weapon's own socket"));
	ExpectNear(Weapon->GetAimOrigin(), Muzzle, TEXT("an AI aims from the muzzle"));
	ExpectNear(Weapon->GetAimDirection(), FVector(0.0, 1.0, 0.0), TEXT("where the AI looks"));
	// Both flags are on together to show which one wins: the muzzle's direction is used and
	// perfect aim is not consulted.
	Weapon->bUseMuzzleAsAimDir = true;
	Weapon->bHasPerfectAim = true;
	ExpectNear(Weapon->GetAimDirection(), Weapon->GetMuzzleDirection(), TEXT("along the muzzle, perfect aim or not"));
	Weapon->bUseMuzzleAsAimDir = false;

	// Perfect aim: no target and no scripted aim gives no direction at all.
	ExpectNear(Weapon->GetAimDirection(), FVector::ZeroVector, TEXT("nothing to aim at"));
	// The place lies off the holder's line of sight and at another height, so the expected
	// direction differs from where the AI looks.
	const FVector Place(800.0, 900.0, 500.0);
	AI->SetFakeShootLocation(Place, false, 10.f, nullptr, EShootingType::VE_NotDefined);
	ExpectNear(Weapon->GetAimDirection(), (Place - Muzzle).GetSafeNormal(), TEXT("the scripted place"));
	AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(1500.0, 700.0, 100.0)));
	AI->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
	// If the AI had not taken the target, the next check would fail for a reason that has nothing
	// to do with the weapon.
	ASSERT_EQ(AI->AITargetsComponent->GetTargetCharacter(), Target);
	const FVector TargetPoint = UPawnFunctionLibrary::GetTargetPoint(Target, Holder, true);
	ExpectNear(Weapon->GetAimDirection(), (TargetPoint - Muzzle).GetSafeNormal(), TEXT("the target"));
	AFirearmsTestTarget* Scripted = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(200.0, 900.0, 100.0)));
	// The normal target stays set, so the direction has to change to the scripted one although
	// both are available.
	AI->SetPreciseFakeShootTarget(Scripted, true, 3, 0.2f, Holder->Weapons);
	ExpectNear(Weapon->GetAimDirection(), (AI->GetAimTargetLocation(Scripted) - Muzzle).GetSafeNormal(), TEXT("the precise shots' target first"));

	// Without its socket the weapon takes the carrier's muzzle.
	Weapon->WeaponMesh->SetSkeletalMeshAsset(nullptr);
	ExpectNear(Weapon->GetMuzzleLocation(), Holder->GetMesh()->GetSocketLocation(FirearmsTest::MuzzleSocket), TEXT("the carrier's socket"));

	// The player aims from the view, along it.
	AFirearmsTestWeapon* Mine = SpawnWeapon(Player->WeaponComponent);
	ExpectNear(Mine->GetAimOrigin(), ViewLocation, TEXT("the player's eyes"));
	ExpectNear(Mine->GetAimDirection(), FVector(1.0, 0.0, 0.0), TEXT("the player's view"));
}

TEST_F(FWeaponBaseTest, TheCheatConsoleVariablesCountOnlyWhereTheirOwnerIs)
{
	AFirearmsTestHolder* Holder = SpawnHolder(FVector(500.0, 0.0, 100.0));
	enum class ECarrier { Player, AI, Nobody };
	struct FCase
	{
		const TCHAR* Name;
		ECarrier Carrier;
		const TCHAR* Value;
		bool bInfinite;
		bool bInfiniteForAnyone;
		bool bOneHitKill;
	};
	// Passing true to IsInfiniteAmmoEnabled asks for the player's weapon only, and false accepts
	// any carrier or none. One-hit kill has no such choice and counts for the player alone, so an
	// AI never gains from it.
	const FCase Cases[] = {
		{TEXT("player, on"), ECarrier::Player, TEXT("1"), true, true, true},
		{TEXT("player, off"), ECarrier::Player, TEXT("0"), false, false, false},
		{TEXT("AI, on"), ECarrier::AI, TEXT("1"), false, true, false},
		{TEXT("AI, off"), ECarrier::AI, TEXT("0"), false, false, false},
		{TEXT("nobody, on"), ECarrier::Nobody, TEXT("1"), false, true, false},
	};
	for (const FCase& Case : Cases)
	{
		// The scoped objects hold the values for one pass of the loop and go out of scope at its
		// end, so no cheat stays on for the next case or test.
		const FScopedConsoleVariable InfiniteAmmo(TEXT("InfiniteAmmo"), Case.Value);
		const FScopedConsoleVariable OneHitKill(TEXT("OneHitKill"), Case.Value);
		AFirearmsTestWeapon* Weapon = SpawnWeapon(nullptr);
		// The cast gives the conditional expression a common type, since the player and the holder
		// are different classes of pawn.
		Weapon->SetOwnerCharacter(Case.Carrier == ECarrier::Player ? static_cast<APawn*>(Player) : Case.Carrier == ECarrier::AI ? Holder : nullptr);
		EXPECT_EQ(Weapon->IsInfiniteAmmoEnabled(true), Case.bInfinite) << Case.Name;
		EXPECT_EQ(Weapon->IsInfiniteAmmoEnabled(false), Case.bInfiniteForAnyone) << Case.Name;
		EXPECT_EQ(Weapon->IsOneHitKillEnabled(), Case.bOneHitKill) << Case.Name;
		Weapon->Destroy();
	}
	const IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(TEXT("OneHitKill"));
	ASSERT_NE(Variable, nullptr);
	// EXPECT_STREQ compares the characters. EXPECT_EQ on these arguments would compare two
	// pointers.
	EXPECT_STREQ(Variable->GetHelp(), TEXT("Enables/disables one hit killing"));
}

// The melee notifies in a running map: the enemy's attack window opening and closing its claw's
// damaging shape while the claw sweeps through targets for real, and the player's melee-hit frame
// striking with the backpack's melee weapon; neither acts in an editor preview world.

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "AnimNotifies/AnimNotifyDriver.h"
#include "Characters/AnimNotifies/MeleeHitAnimNotify.h"
#include "Characters/AnimNotifies/MeleeWeaponAttackNotifyState.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Content/ContentLoader.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/SkeletalMesh.h"
#include "MeleeNotifiesTestTypes.h"
#include "ScopedMountPoint.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "UObject/Package.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/FPPWeaponComponent.h"

#include <functional>
#include <gtest/gtest.h>

namespace MeleeNotifiesTestsPrivate
{
FTransform At(double X)
{
	return FTransform(FVector(X, 0.0, 0.0));
}

// A one-second attack whose only event is Event.
UAnimMontage* MakeAttackMontage(const FAnimNotifyEvent& Event)
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = 1.f;
	UAnimMontage* Montage = UAnimMontage::CreateSlotAnimationAsDynamicMontage(GetTransientPackage(), Sequence, FName(TEXT("DefaultSlot")), 0.f, 0.f);
	Montage->Notifies.Add(Event);
	Montage->PostLoadSetup();
	return Montage;
}

// The body's mesh gets a skeleton to play montages on.
UAnimInstance* Animate(ACharacter* Body)
{
	USkeletalMeshComponent* Mesh = Body->GetMesh();
	Mesh->SetSkeletalMesh(FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Test")));
	Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	return Mesh->GetAnimInstance();
}

class FMeleeNotifiesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
		Options.GameModeClass = AMeleeNotifiesTestMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		Attack = NewObject<UAnimSequence>(GetTransientPackage());
		Attack->SequenceLength = 1.f;
	}

	void TearDown() override
	{
		World.Reset();
	}

	// An enemy at the origin holding a claw of class ClawClass that rests at X = -300.
	AMeleeNotifiesTestClaw* ArmEnemy(AMeleeNotifiesTestEnemy*& OutEnemy, UClass* ClawClass = AMeleeNotifiesTestClaw::StaticClass())
	{
		OutEnemy = World->Spawn<AMeleeNotifiesTestEnemy>(AMeleeNotifiesTestEnemy::StaticClass(), At(0.0));
		FActorSpawnParameters Params;
		Params.Owner = OutEnemy;
		AMeleeNotifiesTestClaw* Claw = World->Spawn<AMeleeNotifiesTestClaw>(ClawClass, At(-300.0), Params);
		if (OutEnemy && Claw)
		{
			Claw->SetOwnerCharacter(OutEnemy);
			OutEnemy->WeaponComponent->CurrentWeapon = Claw;
		}
		return Claw;
	}

	// Small teleport steps, so every body on the way begins and ends its overlap with the claw.
	static void SwingTo(AActor* Claw, double ToX, double Step = 20.0)
	{
		double X = Claw->GetActorLocation().X;
		while (FMath::Abs(ToX - X) > 0.5)
		{
			X += FMath::Clamp(ToX - X, -Step, Step);
			Claw->SetActorLocation(FVector(X, 0.0, 0.0));
		}
	}

	static float LostHealth(const UHealthComponent* Health)
	{
		return Health->MaxHealth - Health->Health;
	}

	static int32 BindingCount(const UPrimitiveComponent* Shape)
	{
		return Shape->OnComponentBeginOverlap.GetInvocationList().Num();
	}

	TUniquePtr<FTestWorld> World;
	UAnimSequence* Attack = nullptr;
};

// One window: each actor with health that the claw touches loses one hit however often it is
// touched; the enemy holding the claw and actors without health are passed by. A second opening
// binds nothing more; the end closes the shape, unbinds it and forgets the hits, so the claw hurts
// nobody until the next window, which hits the same actors again.
TEST_F(FMeleeNotifiesTest, AttackWindowHitsEachActorOncePerWindow)
{
	AMeleeNotifiesTestEnemy* Enemy = nullptr;
	AMeleeNotifiesTestClaw* Claw = ArmEnemy(Enemy);
	ASSERT_TRUE(Enemy && Claw);
	AMeleeNotifiesTestTarget* First = World->Spawn<AMeleeNotifiesTestTarget>(AMeleeNotifiesTestTarget::StaticClass(), At(300.0));
	AMeleeNotifiesTestTarget* Second = World->Spawn<AMeleeNotifiesTestTarget>(AMeleeNotifiesTestTarget::StaticClass(), At(600.0));
	AMeleeNotifiesTestBarrel* Barrel = World->Spawn<AMeleeNotifiesTestBarrel>(AMeleeNotifiesTestBarrel::StaticClass(), At(900.0));
	ASSERT_TRUE(First && Second && Barrel);
	const float Hit = Claw->HitDamage;

	ASSERT_EQ(Claw->GetDamagingShape(), Claw->Claw);
	EXPECT_FALSE(Claw->Claw->GetGenerateOverlapEvents()) << "closed from its set-up on";
	SwingTo(Claw, 1200.0);
	SwingTo(Claw, -300.0);
	EXPECT_FLOAT_EQ(LostHealth(First->HealthComponent), 0.f) << "no window, no damage";

	UMeleeWeaponAttackNotifyState* State = NewObject<UMeleeWeaponAttackNotifyState>(GetTransientPackage());
	FAnimNotifyDriver Driver(Enemy->GetMesh(), Attack);
	Driver.Begin(State, 0.2f, 0.4f);
	EXPECT_TRUE(Claw->Claw->GetGenerateOverlapEvents());
	Claw->ActivateDamaging();
	EXPECT_EQ(BindingCount(Claw->Claw), 1) << "opened twice, bound once";

	// Through the holder, both targets and the barrel, back into the first and out again.
	SwingTo(Claw, 0.0);
	EXPECT_TRUE(Claw->Claw->IsOverlappingActor(Enemy)) << "the claw passes through its holder";
	SwingTo(Claw, 1200.0);
	SwingTo(Claw, 300.0);
	EXPECT_TRUE(Claw->Claw->IsOverlappingActor(First));
	SwingTo(Claw, 1200.0);
	SwingTo(Claw, 300.0);
	EXPECT_FLOAT_EQ(LostHealth(First->HealthComponent), Hit) << "touched three times, hit once";
	EXPECT_FLOAT_EQ(LostHealth(Second->HealthComponent), Hit);
	EXPECT_FLOAT_EQ(LostHealth(Enemy->HealthComponent), 0.f) << "the holder is never hit";
	const TArray<TWeakObjectPtr<AActor>> Expected = {First, Second};
	EXPECT_EQ(Claw->GetHitActors(), Expected) << "in the order they were hit, without the barrel";

	Driver.End(State);
	EXPECT_FALSE(Claw->Claw->GetGenerateOverlapEvents());
	EXPECT_EQ(BindingCount(Claw->Claw), 0);
	EXPECT_TRUE(Claw->GetHitActors().IsEmpty());
	// Even a shape switched back on by hand hurts nobody once the window has closed.
	SwingTo(Claw, -300.0);
	Claw->Claw->SetGenerateOverlapEvents(true);
	SwingTo(Claw, 1200.0);
	SwingTo(Claw, -300.0);
	Claw->Claw->SetGenerateOverlapEvents(false);
	EXPECT_FLOAT_EQ(LostHealth(First->HealthComponent), Hit);
	EXPECT_FLOAT_EQ(LostHealth(Second->HealthComponent), Hit);

	Driver.Begin(State, 0.2f, 0.4f);
	SwingTo(Claw, 300.0);
	EXPECT_FLOAT_EQ(LostHealth(First->HealthComponent), 2.f * Hit) << "the next window hits it again";
	Driver.End(State);
	SwingTo(Claw, 1200.0);
	EXPECT_FLOAT_EQ(LostHealth(Second->HealthComponent), Hit) << "after that window only";
}

// A shape name that names none of the claw's parts leaves the sphere out of it, so the window
// hurts nobody; a shape that goes away during a window leaves nothing to open next time, yet the
// end still forgets who was hit.
TEST_F(FMeleeNotifiesTest, WithoutItsDamagingShapeTheClawHurtsNobodyAndStillForgetsItsHits)
{
	UMeleeWeaponAttackNotifyState* State = NewObject<UMeleeWeaponAttackNotifyState>(GetTransientPackage());
	{
		AMeleeNotifiesTestEnemy* Enemy = nullptr;
		AMeleeNotifiesTestClaw* Claw = ArmEnemy(Enemy, AMeleeNotifiesTestMisnamedClaw::StaticClass());
		ASSERT_TRUE(Enemy && Claw);
		AMeleeNotifiesTestTarget* Target = World->Spawn<AMeleeNotifiesTestTarget>(AMeleeNotifiesTestTarget::StaticClass(), At(300.0));
		ASSERT_NE(Target, nullptr);
		EXPECT_NE(Claw->GetDamagingShape(), Claw->Claw);
		FAnimNotifyDriver Driver(Enemy->GetMesh(), Attack);
		Driver.Begin(State);
		SwingTo(Claw, 300.0);
		EXPECT_TRUE(Claw->Claw->IsOverlappingActor(Target)) << "the sphere touches the target";
		SwingTo(Claw, 600.0);
		Driver.End(State);
		EXPECT_FLOAT_EQ(LostHealth(Target->HealthComponent), 0.f) << "but is no damaging shape";
		EXPECT_EQ(BindingCount(Claw->Claw), 0);
		Claw->Destroy();
		Enemy->Destroy();
		Target->Destroy();
	}

	AMeleeNotifiesTestEnemy* Enemy = nullptr;
	AMeleeNotifiesTestClaw* Claw = ArmEnemy(Enemy);
	ASSERT_TRUE(Enemy && Claw);
	AMeleeNotifiesTestTarget* First = World->Spawn<AMeleeNotifiesTestTarget>(AMeleeNotifiesTestTarget::StaticClass(), At(300.0));
	AMeleeNotifiesTestTarget* Second = World->Spawn<AMeleeNotifiesTestTarget>(AMeleeNotifiesTestTarget::StaticClass(), At(600.0));
	ASSERT_TRUE(First && Second);
	FAnimNotifyDriver Driver(Enemy->GetMesh(), Attack);
	Driver.Begin(State);
	SwingTo(Claw, 300.0);
	ASSERT_EQ(Claw->GetHitActors().Num(), 1);
	Claw->Claw->DestroyComponent();
	EXPECT_EQ(Claw->GetDamagingShape(), nullptr);
	Driver.End(State);
	EXPECT_TRUE(Claw->GetHitActors().IsEmpty()) << "emptied without a shape";

	Driver.Begin(State);
	SwingTo(Claw, 900.0);
	Driver.End(State);
	EXPECT_FLOAT_EQ(LostHealth(First->HealthComponent), Claw->HitDamage);
	EXPECT_FLOAT_EQ(LostHealth(Second->HealthComponent), 0.f);
}

// The window of a character that holds no enemy melee weapon opens nothing, and its end leaves
// alone the claw an earlier window had opened.
TEST_F(FMeleeNotifiesTest, AttackWindowWithoutAnEnemyMeleeWeaponDoesNothing)
{
	AMeleeNotifiesTestEnemy* ClawHolder = nullptr;
	AMeleeNotifiesTestClaw* Claw = ArmEnemy(ClawHolder);
	ASSERT_TRUE(ClawHolder && Claw);
	UMeleeWeaponAttackNotifyState* State = NewObject<UMeleeWeaponAttackNotifyState>(GetTransientPackage());
	FAnimNotifyDriver(ClawHolder->GetMesh(), Attack).Window(State);

	struct FCase
	{
		const char* Name;
		std::function<AWeapon*(FTestWorld&)> Weapon;
	};
	const FCase Cases[] = {
		{"a plain melee weapon", [](FTestWorld& W) -> AWeapon* { return W.Spawn<AMeleeWeapon>(); }},
		{"the player's knife", [](FTestWorld& W) -> AWeapon* { return W.Spawn<AMeleeNotifiesTestKnife>(); }},
		{"a weapon that is no melee weapon", [](FTestWorld& W) -> AWeapon* { return W.Spawn<AWeapon>(); }},
		{"empty hands", [](FTestWorld&) -> AWeapon* { return nullptr; }},
	};
	for (const FCase& Case : Cases)
	{
		AMeleeNotifiesTestEnemy* Other = World->Spawn<AMeleeNotifiesTestEnemy>(AMeleeNotifiesTestEnemy::StaticClass(), At(2000.0));
		ASSERT_NE(Other, nullptr) << Case.Name;
		Other->WeaponComponent->CurrentWeapon = Case.Weapon(*World);
		Claw->ActivateDamaging();

		FAnimNotifyDriver Driver(Other->GetMesh(), Attack);
		Driver.Begin(State);
		Driver.End(State);
		EXPECT_TRUE(Claw->Claw->GetGenerateOverlapEvents()) << Case.Name;
		EXPECT_EQ(BindingCount(Claw->Claw), 1) << Case.Name;
		Claw->DeactivateDamaging();
		Other->Destroy();
	}
}

// The melee-hit frame of the player's body strikes with the backpack's melee weapon, not with
// what the weapon holder holds; nothing without the player's weapon holder or a melee weapon in
// the backpack.
TEST_F(FMeleeNotifiesTest, MeleeHitStrikesWithTheBackpacksMeleeWeapon)
{
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(State && State->Backpack);
	UBackpack* Backpack = State->Backpack;
	EXPECT_EQ(UBackpack::GetFromWorldContext(State), Backpack);

	AMeleeNotifiesTestKnife* Knife = World->Spawn<AMeleeNotifiesTestKnife>();
	AMeleeNotifiesTestKnife* HeldKnife = World->Spawn<AMeleeNotifiesTestKnife>();
	AWeapon* Pistol = World->Spawn<AWeapon>();
	AMeleeNotifiesTestPlayer* Player = World->Spawn<AMeleeNotifiesTestPlayer>();
	AMeleeNotifiesTestEnemy* Enemy = World->Spawn<AMeleeNotifiesTestEnemy>(AMeleeNotifiesTestEnemy::StaticClass(), At(500.0));
	ASSERT_TRUE(Knife && HeldKnife && Pistol && Player && Enemy);
	Player->WeaponComponent->CurrentWeapon = HeldKnife;
	Enemy->WeaponComponent->CurrentWeapon = HeldKnife;
	UMeleeHitAnimNotify* Notify = NewObject<UMeleeHitAnimNotify>(GetTransientPackage());

	struct FCase
	{
		const char* Name;
		ACharacter* Body;
		AWeapon* BackpackWeapon;
		int32 ExpectedHits;
	};
	const FCase Cases[] = {
		{"the player with a knife in the backpack", Player, Knife, 1},
		{"an enemy without the player's weapon holder", Enemy, Knife, 0},
		{"no melee weapon in the backpack", Player, Pistol, 0},
		{"an empty melee slot", Player, nullptr, 0},
	};
	for (const FCase& Case : Cases)
	{
		Knife->Hits = 0;
		Backpack->MeleeWeapon = Case.BackpackWeapon;
		FAnimNotifyDriver(Case.Body->GetMesh(), Attack).Fire(Notify, 0.3f);
		EXPECT_EQ(Knife->Hits, Case.ExpectedHits) << Case.Name;
		EXPECT_EQ(HeldKnife->Hits, 0) << Case.Name;
	}
}

// Played for real: the enemy's attack montage opens the claw from 0.3 to 0.6 seconds, hitting the
// target the claw already rests in once; the player's swing strikes at its hit frame.
TEST_F(FMeleeNotifiesTest, PlayedAttackMontagesReachTheirNotifies)
{
	AMeleeNotifiesTestEnemy* Enemy = nullptr;
	AMeleeNotifiesTestClaw* Claw = ArmEnemy(Enemy);
	AMeleeNotifiesTestTarget* Target = World->Spawn<AMeleeNotifiesTestTarget>(AMeleeNotifiesTestTarget::StaticClass(), At(300.0));
	ASSERT_TRUE(Enemy && Claw && Target);
	SwingTo(Claw, 300.0);
	UAnimInstance* EnemyAnim = Animate(Enemy);
	ASSERT_NE(EnemyAnim, nullptr);
	FAnimNotifyEvent Window;
	Window.TriggerTime = 0.3f;
	Window.Duration = 0.3f;
	Window.NotifyStateClass = NewObject<UMeleeWeaponAttackNotifyState>(GetTransientPackage());
	UAnimMontage* Swipe = MakeAttackMontage(Window);
	ASSERT_GT(EnemyAnim->Montage_Play(Swipe), 0.f);

	World->AdvanceSeconds(0.2);
	EXPECT_FALSE(Claw->Claw->GetGenerateOverlapEvents());
	EXPECT_FLOAT_EQ(LostHealth(Target->HealthComponent), 0.f);
	World->AdvanceSeconds(0.2);
	EXPECT_TRUE(Claw->Claw->GetGenerateOverlapEvents());
	EXPECT_FLOAT_EQ(LostHealth(Target->HealthComponent), Claw->HitDamage) << "what the claw rests in is hit as the window opens";
	World->AdvanceSeconds(0.4);
	EXPECT_FALSE(Claw->Claw->GetGenerateOverlapEvents());
	EXPECT_TRUE(Claw->GetHitActors().IsEmpty());
	EXPECT_FLOAT_EQ(LostHealth(Target->HealthComponent), Claw->HitDamage);

	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(State && State->Backpack);
	AMeleeNotifiesTestKnife* Knife = World->Spawn<AMeleeNotifiesTestKnife>();
	AMeleeNotifiesTestPlayer* Player = World->Spawn<AMeleeNotifiesTestPlayer>(AMeleeNotifiesTestPlayer::StaticClass(), At(-1000.0));
	ASSERT_TRUE(Knife && Player);
	State->Backpack->MeleeWeapon = Knife;
	UAnimInstance* PlayerAnim = Animate(Player);
	ASSERT_NE(PlayerAnim, nullptr);
	FAnimNotifyEvent HitFrame;
	HitFrame.TriggerTime = 0.5f;
	HitFrame.Notify = NewObject<UMeleeHitAnimNotify>(GetTransientPackage());
	ASSERT_GT(PlayerAnim->Montage_Play(MakeAttackMontage(HitFrame)), 0.f);
	World->AdvanceSeconds(0.4);
	EXPECT_EQ(Knife->Hits, 0);
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Knife->Hits, 1);
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Knife->Hits, 1);
}

// The same animations previewed outside a game world strike and open nothing, even where the
// preview could reach the map's backpack and a claw.
TEST_F(FMeleeNotifiesTest, NothingHappensInAnEditorPreviewWorld)
{
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(State && State->Backpack);
	AMeleeNotifiesTestKnife* Knife = World->Spawn<AMeleeNotifiesTestKnife>();
	AMeleeNotifiesTestEnemy* Enemy = nullptr;
	AMeleeNotifiesTestClaw* Claw = ArmEnemy(Enemy);
	ASSERT_TRUE(Knife && Claw);
	State->Backpack->MeleeWeapon = Knife;

	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("MeleeNotifiesPreview")));
	ASSERT_NE(Preview, nullptr);
	// The preview shares the map's game state, so only the kind of world keeps the knife still.
	Preview->SetGameState(State);
	AMeleeNotifiesTestPlayer* PreviewPlayer = Preview->SpawnActor<AMeleeNotifiesTestPlayer>();
	AMeleeNotifiesTestEnemy* PreviewEnemy = Preview->SpawnActor<AMeleeNotifiesTestEnemy>();
	ASSERT_TRUE(PreviewPlayer && PreviewEnemy);
	PreviewEnemy->WeaponComponent->CurrentWeapon = Claw;

	UMeleeHitAnimNotify* Notify = NewObject<UMeleeHitAnimNotify>(GetTransientPackage());
	FAnimNotifyDriver(PreviewPlayer->GetMesh(), Attack).Fire(Notify);
	EXPECT_EQ(Knife->Hits, 0);

	UMeleeWeaponAttackNotifyState* AttackState = NewObject<UMeleeWeaponAttackNotifyState>(GetTransientPackage());
	FAnimNotifyDriver PreviewDriver(PreviewEnemy->GetMesh(), Attack);
	PreviewDriver.Begin(AttackState);
	EXPECT_FALSE(Claw->Claw->GetGenerateOverlapEvents());
	EXPECT_EQ(BindingCount(Claw->Claw), 0);
	// A window the game opened is not closed by a preview's end.
	FAnimNotifyDriver GameDriver(Enemy->GetMesh(), Attack);
	GameDriver.Begin(AttackState);
	PreviewDriver.End(AttackState);
	EXPECT_TRUE(Claw->Claw->GetGenerateOverlapEvents());
	GameDriver.End(AttackState);
	EXPECT_FALSE(Claw->Claw->GetGenerateOverlapEvents());

	// In the map itself the same notify strikes.
	AMeleeNotifiesTestPlayer* Player = World->Spawn<AMeleeNotifiesTestPlayer>();
	ASSERT_NE(Player, nullptr);
	FAnimNotifyDriver(Player->GetMesh(), Attack).Fire(Notify);
	EXPECT_EQ(Knife->Hits, 1);

	Preview->SetGameState(nullptr);
	Preview->DestroyWorld(false);
}
}

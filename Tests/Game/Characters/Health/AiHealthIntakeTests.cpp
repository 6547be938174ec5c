// How an AI takes damage: friendly fire on the point and any-damage roads, the factor on AI
// instigators, the player's per-difficulty factor, the category filter with its feedback, the
// damage stimulus of the AI's perception, and faint by a damage sum (with its drain) and by bone
// hits while running.

#include "AIHealthTestTypes.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AITypes.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DamageEvents.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Online/GameStatistics.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

namespace AiHealthIntakeTestsPrivate
{
// ApplyDamage sends a plain damage event, so the hit carries no bone and no impact point and can
// only take the any-damage road. The tests ignore the returned amount and compare health before
// and after instead.
float AnyHit(AActor* Victim, float Damage, AController* Instigator, AActor* Causer)
{
	return UGameplayStatics::ApplyDamage(Victim, Damage, Instigator, Causer, UDamageType::StaticClass());
}

// Sets the stored difficulty for the length of a test and puts the old one back.
struct FScopedDifficulty
{
	// Holds a pointer to the shared settings object, so the value written here is visible to all
	// code that reads the settings until the destructor runs. With no settings object both ends do
	// nothing.
	explicit FScopedDifficulty(int32 Value)
	{
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		if (Settings != nullptr)
		{
			Previous = Settings->Difficulty;
			Settings->Difficulty = Value;
		}
	}
	// Runs also when an ASSERT leaves the test early, so a failed case can't pass its difficulty
	// on to later tests.
	~FScopedDifficulty()
	{
		if (Settings != nullptr)
		{
			Settings->Difficulty = Previous;
		}
	}
	UMyGameUserSettings* Settings = nullptr;
	int32 Previous = 0;
};
}

// ---- Friendly fire and the AI factor ----

TEST(AiHealthIntake, FriendlyFireOnBothRoads)
{
	using namespace AiHealthIntakeTestsPrivate;
	// Each hit is worth 40, so the expected loss is either the full 40 or nothing. A loss of 80
	// would mean that one hit was counted on both roads.
	struct FCase
	{
		const char* Name;
		uint8 ShooterTeam;
		bool bShooterMayHurtAllies;
		bool bPointEvent;
		float ExpectedLoss;
		// The hit came down the point road (false: the any-damage road).
		bool bExpectPointRecord;
	};
	const FCase Cases[] = {
		{"enemy, point event", AIHealthTestTeams::Player, false, true, 40.f, true},
		{"enemy, plain event", AIHealthTestTeams::Player, false, false, 40.f, false},
		{"ally, plain event, weapon refuses", AIHealthTestTeams::Enemy, false, false, 0.f, false},
		{"ally, plain event, weapon allows", AIHealthTestTeams::Enemy, true, false, 40.f, false},
		{"ally, point event, weapon refuses", AIHealthTestTeams::Enemy, false, true, 0.f, false},
		// The point road drops it anyway; the engine's any-damage notification that follows counts.
		{"ally, point event, weapon allows", AIHealthTestTeams::Enemy, true, true, 40.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new scene for each case keeps health, teams and recorded hits from carrying over into
		// the next row.
		FAIHealthScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		// The victim keeps the default team of SpawnAI. The rows rely on that team being allied
		// with Enemy and hostile to Player.
		AAIHealthTestCharacter* Shooter = Scene.SpawnAI(FVector(500.0, 0.0, 100.0), Case.ShooterTeam);
		ASSERT_TRUE(Victim && Shooter);
		// The permission sits on the shooter's weapon component, not on the victim. The enemy rows
		// leave it off, which shows that hurting an enemy doesn't depend on it.
		Shooter->WeaponComponent->AllowDamageAllies(Case.bShooterMayHurtAllies);
		UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
		// The recorder must listen before the hit, or the record count below would miss it.
		Recorder->Listen(*Victim->HealthComponent);
		const float Before = Victim->HealthComponent->Health;

		if (Case.bPointEvent)
		{
			FAIHealthScene::PointHit(Victim, 40.f, Shooter->GetController(), Shooter);
		}
		else
		{
			AnyHit(Victim, 40.f, Shooter->GetController(), Shooter);
		}
		EXPECT_FLOAT_EQ(Before - Victim->HealthComponent->Health, Case.ExpectedLoss);
		if (Case.ExpectedLoss > 0.f)
		{
			// Exactly one record, also for an allowed ally on a point event, where both roads are
			// tried. The ASSERT also guards the access to the first element on the next line.
			ASSERT_EQ(Recorder->Received.Num(), 1);
			EXPECT_EQ(Recorder->Received[0].bPointDamage, Case.bExpectPointRecord);
		}
		else
		{
			EXPECT_EQ(Recorder->Received.Num(), 0) << "a hit dropped by friendly fire reports nothing";
		}
	}
}

// Checks that the victim's factor for AI causers is applied once on each road and only to AI
// instigators: 40 * 0.25 = 10 for the AI, but the full 40 for the player.
TEST(AiHealthIntake, AIInstigatorsAreScaledOnBothRoads)
{
	using namespace AiHealthIntakeTestsPrivate;
	FAIHealthScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	// The attacker is put on the Player team so that friendly fire can't drop its hits and hide
	// the factor.
	AAIHealthTestCharacter* Enemy = Scene.SpawnAI(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
	ASSERT_TRUE(Victim && Enemy && Scene.GetPlayer());
	Victim->HealthComponent->DamageMultiplierForAIDamageCausers = 0.25f;

	float Health = Victim->HealthComponent->Health;
	FAIHealthScene::PointHit(Victim, 40.f, Enemy->GetController(), Enemy);
	EXPECT_FLOAT_EQ(Health - Victim->HealthComponent->Health, 10.f) << "point road";
	// Health is read again before each hit, since every hit starts from what the last one left.
	Health = Victim->HealthComponent->Health;
	AnyHit(Victim, 40.f, Enemy->GetController(), Enemy);
	EXPECT_FLOAT_EQ(Health - Victim->HealthComponent->Health, 10.f) << "any-damage road";
	Health = Victim->HealthComponent->Health;
	FAIHealthScene::PointHit(Victim, 40.f, Scene.GetPlayer(), Scene.GetPlayerPawn());
	EXPECT_FLOAT_EQ(Health - Victim->HealthComponent->Health, 40.f) << "the player is no AI";
	// A million is far above the health an AI has here, so the false can't come from too small an
	// amount.
	EXPECT_FALSE(Victim->HealthComponent->IsDamageLethal(1.e6f, EWeaponDamageCategory::Projectile, Scene.GetPlayer(), nullptr))
		<< "an AI runs its own death: no hit is lethal in advance";
}

// ---- The player's difficulty factor ----

TEST(AiHealthIntake, DifficultyFactorTakesTheFirstMatchingClassAndNeverIndexesPastFour)
{
	using namespace AiHealthIntakeTestsPrivate;
	// StoredDifficulty goes into the settings as it is, without a range check, so the clamping has
	// to happen where the factor is looked up.
	struct FCase
	{
		const char* Name;
		int32 StoredDifficulty;
		float ExpectedFactor;
	};
	// The factors are the four components of the parent class entry below, in order. Difficulty 2
	// reads the third one, so a hit of 10 costs 30. Both 4 and 9 end at the last component, and -2
	// at the first.
	const FCase Cases[] = {
		{"easy", 0, 1.f},
		{"medium", 1, 2.f},
		{"hard", 2, 3.f},
		{"very hard", 3, 4.f},
		{"new game plus takes very hard", 4, 4.f},
		{"a stored value past the table is clamped", 9, 4.f},
		{"a negative stored value is clamped", -2, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAIHealthScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		// After the map start: a first run resets the difficulty to its default there.
		FScopedDifficulty Difficulty(Case.StoredDifficulty);
		AMyPlayerController* Player = Scene.GetPlayer();
		AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		ASSERT_TRUE(Player && Victim);
		// In order: a class the victim is not, its parent class, its own class.
		Player->DifficultyDamageMultipliers.Add(AFriendlyAICharacter::StaticClass(), FVector4(100.0, 100.0, 100.0, 100.0));
		// Four different values show which component was read. The neighbouring entries would give
		// losses of 1000 or 500, so picking the wrong class can't pass by chance.
		Player->DifficultyDamageMultipliers.Add(AAICharacter::StaticClass(), FVector4(1.0, 2.0, 3.0, 4.0));
		// This entry fits the victim more closely but was added later. It must lose to the parent
		// class, as the first match in order wins, not the most derived one.
		Player->DifficultyDamageMultipliers.Add(AAIHealthTestCharacter::StaticClass(), FVector4(50.0, 50.0, 50.0, 50.0));

		const float Before = Victim->HealthComponent->Health;
		FAIHealthScene::PointHit(Victim, 10.f, Player, Scene.GetPlayerPawn());
		EXPECT_FLOAT_EQ(Before - Victim->HealthComponent->Health, 10.f * Case.ExpectedFactor);

		// An AI's hit is not the player's: no difficulty factor.
		AAIHealthTestCharacter* Enemy = Scene.SpawnAI(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
		ASSERT_NE(Enemy, nullptr);
		const float BeforeEnemy = Victim->HealthComponent->Health;
		// The loss stays at 10 because the victim's own factor for AI causers is left untouched in
		// this test. A default other than 1 would break this check.
		FAIHealthScene::PointHit(Victim, 10.f, Enemy->GetController(), Enemy);
		EXPECT_FLOAT_EQ(BeforeEnemy - Victim->HealthComponent->Health, 10.f);
	}
}

// ---- Category filter and feedback ----

TEST(AiHealthIntake, CategoryFilterLetsOnlyStrongEnoughWeaponsHurtButReportsEveryHit)
{
	using namespace AiHealthIntakeTestsPrivate;
	// Category is what the report must name for the causer, and bHurts tells whether that category
	// passes the filter set below.
	struct FCase
	{
		const char* Name;
		UClass* CauserClass;
		EWeaponDamageCategory Category;
		bool bHurts;
	};
	// The filter works as a minimum, not as an exact match: with Explosive set, Explosive itself
	// and Projectile hurt, while Undefined and Melee don't.
	const FCase Cases[] = {
		{"nothing", nullptr, EWeaponDamageCategory::Undefined, false},
		{"melee weapon", AMeleeWeapon::StaticClass(), EWeaponDamageCategory::Melee, false},
		{"exploding item", AExplodingItem::StaticClass(), EWeaponDamageCategory::Explosive, true},
		{"rifle", ARifle::StaticClass(), EWeaponDamageCategory::Projectile, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAIHealthScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		// The HUD events are counted in a static map, so the expected counts of 0 or 1 hold only
		// if the counting starts afresh in each case.
		Scene.InstallCountingHUD();
		AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		ASSERT_NE(Victim, nullptr);
		Victim->HealthComponent->AmmoCategoryDamageFilter = EWeaponDamageCategory::Explosive;
		// The first row passes a null causer on purpose. If a spawn failed in another row, the
		// causer would be null too, and the category check below would then expose it. The causer
		// stands 800 units off, clear of the victim.
		AActor* Causer = Case.CauserClass != nullptr ? Scene.World.Spawn<AActor>(Case.CauserClass, FTransform(FVector(800.0, 0.0, 100.0))) : nullptr;
		// Cast gives null for a null causer, so the first row skips this block as well. Setting
		// the category here keeps the row independent of the rifle's class defaults.
		if (ARifle* Rifle = Cast<ARifle>(Causer))
		{
			Rifle->WeaponDamageCategory = EWeaponDamageCategory::Projectile;
		}
		UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
		Recorder->Listen(*Victim->HealthComponent);
		const float Before = Victim->HealthComponent->Health;

		FAIHealthScene::PointHit(Victim, 30.f, Scene.GetPlayer(), Causer);

		ASSERT_EQ(Recorder->Received.Num(), 1) << "every hit is reported once";
		EXPECT_EQ(Recorder->Received[0].DamageCategory, Case.Category);
		// A filtered hit still arrives at the listeners, but with its damage set to 0, so a
		// listener can't take the record alone as proof of lost health.
		EXPECT_FLOAT_EQ(Recorder->Received[0].Damage, Case.bHurts ? 30.f : 0.f);
		EXPECT_FLOAT_EQ(Before - Victim->HealthComponent->Health, Case.bHurts ? 30.f : 0.f);
		// Each hit gives exactly one of the two kinds of feedback. FindRef returns 0 for a key
		// that was never added, so an event that didn't fire needs no entry.
		EXPECT_EQ(FAIHealthScene::HudEvents.FindRef(TEXT("ShowAmmoIneffective")), Case.bHurts ? 0 : 1);
		EXPECT_EQ(FAIHealthScene::HudEvents.FindRef(TEXT("OnDamageDealedToEnemy")), Case.bHurts ? 1 : 0);
		// A rifle's hit is counted either way; its damage only when it hurt.
		const UGameStatistics* Statistics = Scene.GetStatistics();
		ASSERT_NE(Statistics, nullptr);
		// The statistics are keyed by the class name of the weapon. The other causers add nothing
		// under this key, so their rows read 0.
		const FName RifleKey = ARifle::StaticClass()->GetFName();
		EXPECT_EQ(Statistics->GlobalStats.BulletsHitByWeapon.FindRef(RifleKey), Case.CauserClass == ARifle::StaticClass() ? 1 : 0);
		EXPECT_EQ(Statistics->GlobalStats.DamageDealedByWeapon.FindRef(RifleKey), Case.CauserClass == ARifle::StaticClass() ? 30 : 0);
	}
}

// ---- Perception ----

TEST(AiHealthIntake, HitsReachTheAIPerceptionAndAFaintForgetsTheInstigator)
{
	using namespace AiHealthIntakeTestsPrivate;
	FAIHealthScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	AAIHealthTestCharacter* Enemy = Scene.SpawnAI(FVector(600.0, 0.0, 100.0), AIHealthTestTeams::Player);
	ASSERT_TRUE(Victim && Enemy);
	ABaseAIController* Controller = Cast<ABaseAIController>(Victim->GetController());
	ASSERT_NE(Controller, nullptr);
	UAIPerceptionComponent* Perception = Controller->GetAIPerceptionComponent();
	ASSERT_NE(Perception, nullptr);
	// Lets a frame pass before the hit, so that the freshly spawned AIs and their perception have
	// ticked once.
	Scene.Step();

	AExplodingItem* Bomb = Scene.World.Spawn<AExplodingItem>(AExplodingItem::StaticClass(), FTransform(FVector(300.0, 0.0, 100.0)));
	ASSERT_NE(Bomb, nullptr);
	// Instigator and causer stand apart on purpose, the enemy at 600 and the bomb at 300. The
	// location check below can thus tell which of the two the stimulus was placed at.
	FAIHealthScene::PointHit(Victim, 10.f, Enemy->GetController(), Bomb);
	// The perception system hands out stimuli when it ticks, not inside the damage call, so
	// without this frame there would be nothing to find.
	Scene.Step();

	const UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(Scene.GetWorld());
	ASSERT_NE(System, nullptr);
	const UMyAISense_Damage* Sense = System->GetSenseInstance<UMyAISense_Damage>();
	ASSERT_NE(Sense, nullptr) << "the controller listens with the game's damage sense";
	const FActorPerceptionInfo* Info = Perception->GetActorInfo(*Enemy);
	ASSERT_NE(Info, nullptr) << "the instigator's pawn is perceived";
	const FAIStimulus* Stimulus = Info->FindStimulus(Sense->GetSenseID());
	ASSERT_TRUE(Stimulus != nullptr && Stimulus->IsValid());
	EXPECT_TRUE(Stimulus->IsActive());
	// The hit deals 10 but the expected strength is 20, so the strength is not simply the health
	// lost.
	EXPECT_FLOAT_EQ(Stimulus->Strength, 20.f);
	EXPECT_EQ(Stimulus->Tag, UMyAISense_Damage::ExplosionDamageTag) << "explosive damage is tagged";
	EXPECT_TRUE(Stimulus->ReceiverLocation.Equals(Enemy->GetActorLocation(), 1.0)) << "received where the instigator stands";

	// The faint marks that damage as long past.
	FDamageInfo Record;
	// The instigator is the only field filled in, as it tells the faint whose damage stimulus to
	// age.
	Record.InstigatedBy = Enemy->GetController();
	Victim->HealthComponent->MakeFainted(Record, true);
	Scene.AdvanceSeconds(1.0);
	// The info is looked up again instead of using the earlier pointer, because the perception may
	// have dropped or moved its entry while time advanced. A missing entry and an inactive
	// stimulus both count as forgotten.
	const FActorPerceptionInfo* After = Perception->GetActorInfo(*Enemy);
	const FAIStimulus* Expired = After != nullptr ? After->FindStimulus(Sense->GetSenseID()) : nullptr;
	EXPECT_TRUE(Expired == nullptr || !Expired->IsActive()) << "no live damage stimulus of the instigator is left";
}

// ---- Faint ----

TEST(AiHealthIntake, DamageSumFaintsOnlyWithinItsDrainTime)
{
	using namespace AiHealthIntakeTestsPrivate;
	struct FCase
	{
		const char* Name;
		double SecondsBetweenHits;
		bool bInteracting;
		bool bExpectFaint;
	};
	// Hits 0.05 seconds apart lose only about 1 to the drain, so the sum climbs close to 210. Over
	// 4 seconds up to 80 can drain, more than the 70 of one hit, so the sum never builds up.
	const FCase Cases[] = {
		{"three hits of 70 within a second", 0.05, false, true},
		// 20 per second drains away: each hit finds the sum back at 0.
		{"the same hits 4 seconds apart", 4.0, false, false},
		{"an interacting AI does not faint", 0.05, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAIHealthScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		AAIHealthTestCharacter* Enemy = Scene.SpawnAI(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
		ASSERT_TRUE(Victim && Enemy);
		UAiHealthComponent* Health = Victim->HealthComponent;
		Health->bCanBeFainted = true;
		// Set before the first hit, because the interacting state has to block the faint at the
		// moment the sum is high enough.
		Victim->PawnInteraction->bIsInteracting = Case.bInteracting;
		UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
		Recorder->Listen(*Health);

		for (int32 Hit = 0; Hit < 3; ++Hit)
		{
			FAIHealthScene::PointHit(Victim, 70.f, Enemy->GetController(), Enemy);
			Scene.AdvanceSeconds(Case.SecondsBetweenHits);
		}
		EXPECT_EQ(Health->IsFainted(), Case.bExpectFaint);
		EXPECT_EQ(Recorder->Faints, Case.bExpectFaint ? 1 : 0);
		// The loss is 3 * 70 = 210 from a start of 1000, the same in every row, whether the AI
		// fainted or not.
		EXPECT_FLOAT_EQ(Health->Health, 1000.f - 210.f) << "fainting takes no health";
		if (Case.bExpectFaint)
		{
			EXPECT_GE(Recorder->Ragdolls, 1) << "without a faint animation the ragdoll starts at once";
			EXPECT_EQ(Victim->GetCapsuleComponent()->GetCollisionProfileName(), FName(TEXT("AIFaintCapsule")));
			const UGameplayComponent* Gameplay = Victim->FindComponentByClass<UGameplayComponent>();
			ASSERT_NE(Gameplay, nullptr);
			EXPECT_FLOAT_EQ(Gameplay->ThreatMultiplier, 0.f) << "a fainted AI is no threat";
			EXPECT_TRUE(Health->IsAlive());
		}
	}
}

// The montage lasts 1.0 with a blend-out of 0.25, so the ragdoll is due at 0.75 seconds. The test
// looks at 0.6, where nothing may have happened, and at 0.9, where it must have.
TEST(AiHealthIntake, FaintAnimationDelaysTheRagdollUntilItBlendsOut)
{
	FAIHealthScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Victim, nullptr);
	UAiHealthComponent* Health = Victim->HealthComponent;
	// With a single entry in the list, any way of choosing an animation ends at this montage, and
	// the timing below is fixed.
	Health->FaintAnimations.Add(Scene.MakeMontage(1.0f, 0.25f));
	UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
	Recorder->Listen(*Health);

	// Called directly with an empty record, so the faint has to work without an instigator or a
	// causer.
	Health->MakeFainted(FDamageInfo(), false);
	EXPECT_TRUE(Health->IsFainted());
	EXPECT_EQ(Recorder->Ragdolls, 0) << "the faint animation plays first";
	Scene.AdvanceSeconds(0.6);
	EXPECT_EQ(Recorder->Ragdolls, 0);
	Scene.AdvanceSeconds(0.3);
	EXPECT_EQ(Recorder->Ragdolls, 1) << "at length minus blend-out the body falls";

	// Already fainted: nothing more happens.
	Health->MakeFainted(FDamageInfo(), true);
	EXPECT_EQ(Recorder->Faints, 1);
}

TEST(AiHealthIntake, BoneHitsFaintARunningAI)
{
	using namespace AiHealthIntakeTestsPrivate;
	struct FCase
	{
		const char* Name;
		double Speed;
		FName Bone;
		bool bExpectFaint;
	};
	// Two hits of 30 make 60, which passes the threshold of 50, while one does not. The second row
	// changes only the speed and the third only the bone, so each shows that its condition is
	// needed.
	const FCase Cases[] = {
		{"running, two head hits reach the threshold", 400.0, TEXT("head"), true},
		{"walking, the same hits", 100.0, TEXT("head"), false},
		{"running, hits on a bone that does not count", 400.0, TEXT("spine"), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAIHealthScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		AAIHealthTestCharacter* Enemy = Scene.SpawnAI(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
		ASSERT_TRUE(Victim && Enemy);
		UAiHealthComponent* Health = Victim->HealthComponent;
		// This switch belongs to the faint by bone hits, which is separate from the damage sum
		// that the earlier test turns on with bCanBeFainted.
		Health->bTriggerFaintOnHit = true;
		Health->BonesThatCanTriggerFaint = {TEXT("head")};
		// Forced: even an interacting AI stumbles.
		Victim->PawnInteraction->bIsInteracting = true;
		UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
		Recorder->Listen(*Health);
		UCharacterMovementComponent* Movement = Victim->GetCharacterMovement();
		Movement->Velocity = FVector(Case.Speed, 0.0, -50.0);
		// Copies the velocity to the moved component, where the actor's GetVelocity reads it.
		// Setting the movement's own field alone would leave the pawn looking as if it stood
		// still.
		Movement->UpdateComponentVelocity();

		FAIHealthScene::PointHit(Victim, 30.f, Enemy->GetController(), Enemy, Case.Bone);
		EXPECT_FALSE(Health->IsFainted()) << "30 is below the bone threshold of 50";
		// No time is advanced between the two hits, so the movement can't brake the AI below
		// running speed before the second one lands.
		FAIHealthScene::PointHit(Victim, 30.f, Enemy->GetController(), Enemy, Case.Bone);
		EXPECT_EQ(Health->IsFainted(), Case.bExpectFaint);
		EXPECT_EQ(Recorder->Faints, Case.bExpectFaint ? 1 : 0);
	}
}

// ---- Radial damage of the game's explosions ----

TEST(AiHealthIntake, ExplosionsHurtAndFaintOnlyInsideTheirCutoff)
{
	// Distance is how far the blast is from the victim, and bExplosionComponent decides whether
	// the causer carries the component that defines a cutoff at all.
	struct FCase
	{
		const char* Name;
		double Distance;
		bool bExplosionComponent;
		bool bCanBeFainted;
		float ExpectedLoss;
		bool bExpectFaint;
		bool bExpectDismember;
		// Outside the cutoff (or unable to faint) the AI only reacts with a forced heavy hit.
		bool bExpectForcedHeavyHit;
	};
	// The second row lies outside the inner radius of 200 and still loses the full 50, so damage
	// doesn't fall off before the cutoff. The last row is as far away as the third, but without an
	// explosion component no cutoff applies and the 50 goes through.
	const FCase Cases[] = {
		{"inside the inner radius", 100.0, true, true, 50.f, true, true, false},
		{"inside the cutoff, cannot faint", 400.0, true, false, 50.f, false, false, true},
		{"beyond the cutoff", 700.0, true, true, 0.f, false, false, true},
		{"a causer that is no explosion", 700.0, false, true, 50.f, false, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAIHealthScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		ASSERT_NE(Victim, nullptr);
		UAiHealthComponent* Health = Victim->HealthComponent;
		Health->bCanBeFainted = Case.bCanBeFainted;
		const FVector Origin(Case.Distance, 0.0, 100.0);
		AActor* Bomb = Scene.World.Spawn<AActor>(AActor::StaticClass(), FTransform(Origin));
		ASSERT_NE(Bomb, nullptr);
		// A plain actor has no root component and so can't keep the transform it was spawned with.
		// The root is added by hand, and the location is set again once there is something to
		// move.
		USceneComponent* BombRoot = NewObject<USceneComponent>(Bomb, TEXT("Root"));
		Bomb->SetRootComponent(BombRoot);
		BombRoot->RegisterComponent();
		Bomb->SetActorLocation(Origin);
		if (Case.bExplosionComponent)
		{
			UExplosionComponent* Explosion = NewObject<UExplosionComponent>(Bomb, TEXT("Explosion"));
			// With this share and an outer radius of 1000, the cutoff falls between the 400 and
			// 700 used in the rows.
			Explosion->DamageCutoffRadiusPercentage = 0.5f;
			Explosion->RegisterComponent();
		}
		// The event is filled by hand instead of going through the engine's radial damage call, so
		// no overlap or visibility test can decide whether the victim is hit.
		FRadialDamageEvent Event;
		Event.DamageTypeClass = UDamageType::StaticClass();
		Event.Origin = Origin;
		Event.Params.BaseDamage = 50.f;
		Event.Params.InnerRadius = 200.f;
		Event.Params.OuterRadius = 1000.f;
		FHitResult& Hit = Event.ComponentHits.AddDefaulted_GetRef();
		Hit.Component = Victim->GetCapsuleComponent();
		// The impact point equals the origin in every row, so a row's distance shows only in where
		// the blast stands relative to the victim.
		Hit.ImpactPoint = Origin;
		const float Before = Health->Health;

		// Goes straight to the component with no instigator, so neither the AI factor nor the
		// player's difficulty can change the 50.
		Health->TakeDamage(50.f, Event, nullptr, Bomb);

		EXPECT_FLOAT_EQ(Before - Health->Health, Case.ExpectedLoss);
		EXPECT_EQ(Health->IsFainted(), Case.bExpectFaint);
		EXPECT_EQ(Health->bAllowBloodyDismember, Case.bExpectDismember);
		const UAnimInstance* Anim = Victim->GetMesh()->GetAnimInstance();
		ASSERT_NE(Anim, nullptr);
		// The forced heavy hit is recognised by the handler it leaves bound to the end of the
		// montage. The handler is looked up by name, so renaming that function breaks this check
		// without a compile error.
		EXPECT_EQ(Anim->OnMontageEnded.Contains(Health, TEXT("UnlockForcedHeavyHitAnimation")), Case.bExpectForcedHeavyHit);
	}
}

TEST(AiHealthIntake, DamageEventsMendInvalidLocations)
{
	FAIHealthScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(10.0, 20.0, 100.0));
	ASSERT_NE(Victim, nullptr);
	const FVector Here(1.0, 2.0, 3.0);
	const FVector There(4.0, 5.0, 6.0);
	// A special marker value and not the zero vector, which would be a valid place in the world.
	const FVector Invalid = FAISystem::InvalidLocation;
	// Read back from the actor instead of repeating the spawn point, since spawning may shift it.
	// It lies far from Here and There, so the three possible results can't be confused.
	const FVector Body = Victim->GetActorLocation();
	struct FCase
	{
		const char* Name;
		FVector Location;
		FVector HitLocation;
		FVector ExpectedLocation;
		FVector ExpectedHitLocation;
	};
	// A missing location is taken from the other one, in either direction. Only when both are
	// missing does the position of the damaged actor fill in for them.
	const FCase Cases[] = {
		{"both valid", Here, There, Here, There},
		{"no hit location", Here, Invalid, Here, Here},
		{"no location", Invalid, There, There, There},
		{"neither", Invalid, Invalid, Body, Body},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The locations are mended while the event is being constructed, so they can be checked
		// without reporting it to the perception. Nothing is applied to the victim, which lets all
		// rows share one scene.
		const FMyAIDamageEvent Event(Victim, nullptr, 20.f, Case.Location, Case.HitLocation, EWeaponDamageCategory::Melee);
		EXPECT_TRUE(Event.Location.Equals(Case.ExpectedLocation));
		EXPECT_TRUE(Event.HitLocation.Equals(Case.ExpectedHitLocation));
	}
}

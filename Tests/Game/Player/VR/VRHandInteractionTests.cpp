// The VR hand's pointing, holding and swinging: interaction candidates (the refining sphere, the
// other hand), the grip on them, weapons and grenades taken into a hand and handed over without
// their hand modifiers compounding, the widget ranges per open menu, and the melee hit by hand speed.

#include "VRMotionControllerTestSupport.h"

#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/WidgetInteractionComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Inventory/QuestItem.h"
#include "Weapons/Melee/PlayerMeleeWeapon.h"
#include "Weapons/Firearms/FPPRifle.h"

// Drives two VR hands through single frames and direct calls and checks what they pick, hold,
// strike and put away. Most tests place a hand, step the world once so that the hand refreshes its
// candidate or overlaps, and then grip or attach. The order matters: a grip acts on what the last
// frame found, so moving a hand or prop without a step leaves the old result in force. The helpers
// supply props and a rifle with known values, and the hands, their manager, the player and the
// record of attach and detach notices come from the base fixture.
class FVRHandInteractionTest : public FVRHandTest
{
protected:
	// The left hand at the origin's height 100, pointing along +X.
	void PointForward()
	{
		PlaceHand(Left, FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
	}

	// A failed spawn is reported but does not stop the test, so the caller may receive null.
	AVRTestProp* AddProp(const FVector& Location)
	{
		AVRTestProp* Prop = World.Spawn<AVRTestProp>(AVRTestProp::StaticClass(), FTransform(Location));
		EXPECT_NE(Prop, nullptr);
		return Prop;
	}

	// Spawned at height 500, far above the hands at 100, so the rifle is no candidate until a hand
	// takes it. Damage and spread are given known values because a hand changes both, and spread
	// starts as true so that switching it off can be seen.
	AFPPRifle* SpawnRifle(int32 HitDamage)
	{
		AFPPRifle* Rifle = World.Spawn<AFPPRifle>(AFPPRifle::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
		EXPECT_NE(Rifle, nullptr);
		if (Rifle)
		{
			Rifle->FPPWeaponConfig.HitDamage = HitDamage;
			Rifle->FPPWeaponConfig.bUseSpread = true;
			Rifle->VRGripCollision = NewObject<UCapsuleComponent>(Rifle, TEXT("VRGripCollision"));
			// Size and attachment are set before the registration below, so the component enters
			// the world complete.
			Rifle->VRGripCollision->InitCapsuleSize(1.0f, 1.0f);
			Rifle->VRGripCollision->SetupAttachment(Rifle->GetRootComponent());
			Rifle->VRGripCollision->RegisterComponent();
		}
		return Rifle;
	}
};

TEST_F(FVRHandInteractionTest, TheBeamPicksAnInteractiveActorAndTheSphereRefinesToTheNearestOne)
{
	PointForward();
	// Two separate materials, so the sprite's material tells which of the two icons was chosen.
	Left->InteractionIcon_Interactive = NewObject<UMaterialInstanceConstant>(Left);
	Left->InteractionIcon_Loot = NewObject<UMaterialInstanceConstant>(Left);
	AVRTestProp* Far = AddProp(FVector(150.0, 0.0, 100.0));
	World.Step(1);
	EXPECT_EQ(Left->InteractionCandidate.Get(), Far);
	// One sprite of the icon size, the icon for anything that is no backpack item.
	ASSERT_EQ(Left->InteractionIconBillboard->Elements.Num(), 1);
	EXPECT_EQ(Left->InteractionIconBillboard->Elements[0].Material.Get(), Left->InteractionIcon_Interactive.Get());
	EXPECT_FLOAT_EQ(Left->InteractionIconBillboard->Elements[0].BaseSizeX, float(Left->InteractionIconSize));
	// The prop's centre is at X = 150, so the impact point is where the beam meets its near face,
	// 10 units earlier, and not the centre.
	EXPECT_NEAR(Left->InteractionImpactPoint.X, 140.0, 0.5);
	EXPECT_TRUE(Left->InteractionBeamParticle->IsVisible());
	EXPECT_TRUE(Left->InteractionIconBillboard->IsVisible());
	EXPECT_TRUE(Left->InteractionIconBillboard->GetComponentLocation().Equals(Far->GetActorLocation() + Left->InteractionIconOffset, 0.01));

	// A small prop beside the spot the beam meets (overlapping the channel, as loot does) wins
	// when its centre is nearer that spot, though the beam hit the first.
	AVRTestProp* Near = AddProp(FVector(136.0, 7.0, 100.0));
	// Set to overlap, the small prop cannot stop the beam, so only the sphere around the impact
	// point can find it.
	Near->Box->SetCollisionResponseToChannel(ECC_GameTraceChannel18, ECR_Overlap);
	// With the impact near (140, 0, 100), the far prop's centre is about 10.8 away (10 along X, 4
	// along Y) and the near one's about 8.1 (4 and 7), so the near one wins.
	Far->SetActorLocation(FVector(150.0, -4.0, 100.0));
	// At a half size of 2 the box spans Y from 5 to 9, clear of the beam at Y = 0.
	Near->Box->SetBoxExtent(FVector(2.0));
	World.Step(1);
	EXPECT_EQ(Left->InteractionCandidate.Get(), Near);
	// A change of candidate replaces the sprite instead of adding a second one.
	EXPECT_EQ(Left->InteractionIconBillboard->Elements.Num(), 1);

	// Out of range, inactive, while holding or with interaction off: no candidate and no beam.
	Near->Destroy();
	// From here each obstacle is lifted before the next is set up, so every empty result has a
	// single cause. The last step finds the prop again, which shows that none of them has a
	// lasting effect.
	Far->Interactive->Deactivate();
	World.Step(1);
	EXPECT_EQ(Left->InteractionCandidate.Get(), nullptr);
	EXPECT_FALSE(Left->InteractionBeamParticle->IsVisible());
	Far->Interactive->Activate();
	Hands->bEnableHandsInteraction = false;
	World.Step(1);
	EXPECT_EQ(Left->InteractionCandidate.Get(), nullptr);
	Hands->bEnableHandsInteraction = true;
	Hands->SetCurrentActiveUI(EActiveUI::AU_PauseMenu);
	World.Step(1);
	EXPECT_EQ(Left->InteractionCandidate.Get(), nullptr);
	Hands->SetCurrentActiveUI(EActiveUI::AU_None);
	World.Step(1);
	EXPECT_EQ(Left->InteractionCandidate.Get(), Far);
}

TEST_F(FVRHandInteractionTest, GripBeginsTheHighestPriorityInteractionsAndMakesTheHandActive)
{
	PointForward();
	AVRTestProp* Prop = AddProp(FVector(150.0, 0.0, 100.0));
	UVRTestInteractiveComponent* Low = NewObject<UVRTestInteractiveComponent>(Prop, TEXT("Low"));
	// Registered and activated like the prop's own component, so only its lower priority can keep
	// it from being started.
	Low->RegisterComponent();
	Low->Activate();
	Low->Priority = -1;
	Prop->Interactive->Priority = 3;
	World.Step(1);
	ASSERT_EQ(Left->InteractionCandidate.Get(), Prop);
	Left->OnGripInteract(true);
	ASSERT_EQ(Prop->Interactive->Interactors.Num(), 1);
	EXPECT_EQ(Prop->Interactive->Interactors[0].Get(), Player);
	EXPECT_TRUE(Low->Interactors.IsEmpty());
	EXPECT_EQ(Hands->CurrentActiveHand.Get(), Left);
	// No frame has passed since the grip: the grip itself clears the candidate.
	EXPECT_EQ(Left->InteractionCandidate.Get(), nullptr);
	EXPECT_TRUE(Left->IsCurrentMotionControllerActiveHand());
	EXPECT_FALSE(Right->IsCurrentMotionControllerActiveHand());
}

TEST_F(FVRHandInteractionTest, AWeaponKeepsOneHandMultiplierThroughReattachesAndHandOvers)
{
	Hands->WeaponDamageMultiplier = 1.5f;
	AFPPRifle* Rifle = SpawnRifle(11);
	Left->AttachWeapon(Rifle);
	EXPECT_EQ(Left->HeldItem.Get(), Rifle);
	// 11 * 1.5 is 16.5, and the whole-number damage drops the fraction to 16.
	EXPECT_EQ(Rifle->FPPWeaponConfig.HitDamage, 16);
	EXPECT_FALSE(Rifle->FPPWeaponConfig.bUseSpread);
	EXPECT_EQ(Rifle->VRGripCollision->GetCollisionResponseToChannel(ECC_GameTraceChannel18), ECR_Block);
	EXPECT_EQ(Rifle->WeaponMesh->GetAttachParent(), Left->HandMesh.Get());

	// Taking the same weapon again starts from its own values.
	Left->AttachWeapon(Rifle);
	// Multiplying the already raised value again would give 16 * 1.5 = 24. The hand has to go back
	// to the rifle's own 11 first.
	EXPECT_EQ(Rifle->FPPWeaponConfig.HitDamage, 16);

	// The right hand reaches for the rifle in the left hand and takes it over.
	PlaceHand(Left, FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
	// Beyond reach of the other hand the beam does not offer it.
	PlaceHand(Right, FVector(-12.0, 0.0, 100.0), FRotator::ZeroRotator);
	World.Step(1);
	// The hands are 12 units apart here and 9.5 below, so the reach for a hand-over ends somewhere
	// between the two.
	EXPECT_EQ(Right->InteractionCandidate.Get(), nullptr);
	PlaceHand(Right, FVector(-9.5, 0.0, 100.0), FRotator::ZeroRotator);
	World.Step(1);
	// The candidate is the other hand and not the rifle it holds. The grip then takes over
	// whatever that hand is holding.
	EXPECT_EQ(Right->InteractionCandidate.Get(), Left);
	Right->OnGripInteract(true);
	EXPECT_EQ(Right->HeldItem.Get(), Rifle);
	EXPECT_EQ(Left->HeldItem.Get(), nullptr);
	EXPECT_EQ(Hands->CurrentActiveHand.Get(), Right);
	EXPECT_EQ(Rifle->WeaponMesh->GetAttachParent(), Right->HandMesh.Get());
	EXPECT_EQ(Rifle->FPPWeaponConfig.HitDamage, 16);
	EXPECT_FALSE(Rifle->FPPWeaponConfig.bUseSpread);
	// FindRef gives 0 for a hand without an entry, so a notice that was never sent fails the check
	// too.
	EXPECT_EQ(HandRecord().Detaches.FindRef(Left), 1);
	EXPECT_EQ(HandRecord().Attaches.FindRef(Right), 1);

	// Out of the hand the rifle is itself again.
	Right->RestoreHeldItemModifiers();
	// The exact 11 has to come from a remembered value. Dividing the rounded 16 by 1.5 would give
	// 10.67, which is 10 as a whole number.
	EXPECT_EQ(Rifle->FPPWeaponConfig.HitDamage, 11);
	EXPECT_TRUE(Rifle->FPPWeaponConfig.bUseSpread);
}

TEST_F(FVRHandInteractionTest, AGrenadeInTheHandCarriesTheGrenadeMultiplierOnce)
{
	Hands->GrenadeDamageMultiplier = 2.0f;
	AExplodingItem* Grenade = World.Spawn<AExplodingItem>(AExplodingItem::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
	ASSERT_NE(Grenade, nullptr);
	Grenade->DamageParams.BaseDamage = 40.0f;
	Grenade->DamageParams.MinimumDamage = 5.0f;
	Left->AttachGrenade(Grenade);
	// 40 * 2 = 80, and the minimum damage is scaled along with it, from 5 to 10.
	EXPECT_FLOAT_EQ(Grenade->GetBaseDamage(), 80.0f);
	EXPECT_FLOAT_EQ(Grenade->DamageParams.MinimumDamage, 10.0f);
	// The left hand still holds the grenade at this point. If its modifier were not undone first,
	// the right hand would raise 80 to 160.
	Right->AttachGrenade(Grenade);
	EXPECT_FLOAT_EQ(Grenade->GetBaseDamage(), 80.0f);
	EXPECT_EQ(Right->HeldItem.Get(), Grenade);

	// Tagged items stay out of VR hands.
	AExplodingItem* Refused = World.Spawn<AExplodingItem>(AExplodingItem::StaticClass(), FTransform(FVector(0.0, 50.0, 500.0)));
	Refused->Tags.Add(TEXT("NoVRMode"));
	Refused->DamageParams.BaseDamage = 40.0f;
	Left->AttachGrenade(Refused);
	// The refusal has to come before the modifier is applied: a tagged item keeps its 40 and does
	// not leave with 80.
	EXPECT_FLOAT_EQ(Refused->GetBaseDamage(), 40.0f);
	EXPECT_NE(Left->HeldItem.Get(), Refused);
}

TEST_F(FVRHandInteractionTest, TheOpenMenuDecidesWhichHandMayPressWidgets)
{
	struct FCase
	{
		EActiveUI UI;
		bool bHolding;
		float LeftRange;
		float RightRange;
	};
	// Each switcher menu leaves only one hand able to press: the left for weapons, even while
	// holding something, and the right for side items. The pause menu allows both hands, as does
	// no menu with empty hands, and the intranet case with full hands allows neither.
	const FCase Cases[] = {
		{ EActiveUI::AU_WeaponSwitcher, false, 200.0f, 0.0f },
		{ EActiveUI::AU_WeaponSwitcher, true, 200.0f, 0.0f },
		{ EActiveUI::AU_SideItemSwitcher, false, 0.0f, 200.0f },
		{ EActiveUI::AU_None, false, 200.0f, 200.0f },
		{ EActiveUI::AU_Intranet, true, 0.0f, 0.0f },
		{ EActiveUI::AU_PauseMenu, false, 200.0f, 200.0f },
	};
	AVRTestProp* Item = AddProp(FVector(0.0, 0.0, 800.0));
	for (const FCase& Case : Cases)
	{
		Hands->SetCurrentActiveUI(Case.UI);
		// Written directly instead of through an attach call, because only the fact of holding
		// something matters here. Both hands are set in each case, so nothing carries over from
		// the one before.
		Left->HeldItem = Case.bHolding ? Item : nullptr;
		Right->HeldItem = Case.bHolding ? Item : nullptr;
		// Preset to 50 before the frame, which matches none of the expected ranges, so this value
		// is not what the widget interaction ends up with.
		Left->InteractionDistanceUI = 50.0f;
		World.Step(1);
		EXPECT_FLOAT_EQ(Left->VRWidgetInteraction->InteractionDistance, Case.LeftRange) << int(Case.UI) << Case.bHolding;
		EXPECT_FLOAT_EQ(Right->VRWidgetInteraction->InteractionDistance, Case.RightRange) << int(Case.UI) << Case.bHolding;
		EXPECT_FALSE(Left->InteractionUIBeamParticle->IsVisible());
	}
	// Different pointer indices let the widget system tell the presses of the two hands apart.
	EXPECT_EQ(Right->VRWidgetInteraction->PointerIndex, 1.0f);
	EXPECT_EQ(Left->VRWidgetInteraction->PointerIndex, 0.0f);
}

TEST_F(FVRHandInteractionTest, AMeleeHitDealsDamageByHandSpeedAndRenewsAfterTheDelay)
{
	struct FCase
	{
		double HandSpeed;
		int32 ExpectedHits;
		float ExpectedDamage;
	};
	// The speed needed for a hit lies between the two cases: 300 deals 6 damage and 200 deals
	// none.
	for (const FCase Case : { FCase{ 300.0, 1, 6.0f }, FCase{ 200.0, 0, 0.0f } })
	{
		// Standing still: the owner's own speed does not count as a swing.
		Player->GetCharacterMovement()->StopMovementImmediately();
		PlaceHand(Left, FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
		AVRTestDamageTarget* Target = World.Spawn<AVRTestDamageTarget>(AVRTestDamageTarget::StaticClass(), FTransform(Left->VRMeleeWeapon->GetComponentLocation()));
		ASSERT_NE(Target, nullptr);
		// The velocity is written directly, since the hand is placed and not swung, and the
		// overlap handler below is called by hand. The result therefore depends on the given speed
		// and not on simulated motion.
		Left->HandMesh->ComponentVelocity = FVector(Case.HandSpeed, 0.0, 0.0);
		Left->OnMeleeWeaponBeginOverlap(Left->VRMeleeWeapon, Target, nullptr, 0, false, FHitResult());
		ASSERT_EQ(Target->Damages.Num(), Case.ExpectedHits) << Case.HandSpeed;
		if (Case.ExpectedHits > 0)
		{
			EXPECT_NEAR(Target->Damages[0], Case.ExpectedDamage, 0.01f);
			// A second touch within the renewal delay does nothing; after it, the next one hits.
			World.AdvanceSeconds(0.1);
			Left->OnMeleeWeaponBeginOverlap(Left->VRMeleeWeapon, Target, nullptr, 0, false, FHitResult());
			EXPECT_EQ(Target->Damages.Num(), 1);
			// Together with the 0.1 before, 0.25 seconds have passed since the hit, so the renewal
			// delay is longer than 0.1 and no longer than 0.25.
			World.AdvanceSeconds(0.15);
			EXPECT_TRUE(Left->IsMeleeReady());
			Left->OnMeleeWeaponBeginOverlap(Left->VRMeleeWeapon, Target, nullptr, 0, false, FHitResult());
			EXPECT_EQ(Target->Damages.Num(), 2);
		}
		Target->Destroy();
		// Lets the delay from this case run out. Otherwise the slow case could miss because the
		// weapon was not ready, and its speed would go untested.
		World.AdvanceSeconds(0.3);
	}
}

TEST_F(FVRHandInteractionTest, GrippingAtTheBodyTriggerDrawsTheMeleeWeaponIntoOneHandOnly)
{
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(Player);
	ASSERT_NE(Backpack, nullptr);
	// The backpack needs a melee weapon for this test, since the hand is meant to draw the one the
	// player owns.
	Backpack->SetMeleeWeapon(APlayerMeleeWeapon::StaticClass());
	ASSERT_NE(Backpack->GetMeleeWeapon(), nullptr);
	UBoxComponent* BodyTrigger = NewObject<UBoxComponent>(Player, TEXT("VRMeleeBodyTrigger"));
	BodyTrigger->SetBoxExtent(FVector(10.0));
	BodyTrigger->SetCollisionObjectType(ECC_WorldDynamic);
	BodyTrigger->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	BodyTrigger->SetCollisionResponseToAllChannels(ECR_Overlap);
	// Overlaps are tracked only between components that generate these events, and the hand's grab
	// trigger is tested against this box.
	BodyTrigger->SetGenerateOverlapEvents(true);
	BodyTrigger->SetupAttachment(Player->GetRootComponent());
	BodyTrigger->RegisterComponent();
	BodyTrigger->SetWorldLocation(FVector(0.0, 0.0, 100.0));
	// Tells the hands which component is the body trigger to reach for.
	HandRecord().MeleeTrigger = BodyTrigger;

	PlaceHand(Left, FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
	// Five units to the side is still inside the box, which reaches 10 units each way, so both
	// hands are at the trigger at once.
	PlaceHand(Right, FVector(0.0, 5.0, 100.0), FRotator::ZeroRotator);
	World.Step(1);
	ASSERT_TRUE(Left->MeleeGrabTrigger->IsOverlappingComponent(BodyTrigger));
	Right->OnGripInteract(true);
	EXPECT_TRUE(Right->VRMeleeWeapon->IsVisible());
	// Drawing the weapon turns on its collision for queries as well as its visibility. Putting it
	// away has to undo both, or an unseen weapon could still hit.
	EXPECT_EQ(Right->VRMeleeWeapon->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	// The other hand taking it puts it away from the first.
	Left->OnGripInteract(true);
	EXPECT_TRUE(Left->VRMeleeWeapon->IsVisible());
	EXPECT_FALSE(Right->VRMeleeWeapon->IsVisible());
	EXPECT_EQ(Right->VRMeleeWeapon->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	// Releasing the grip, or gripping away from the body, puts it away.
	Left->OnGripInteract(false);
	EXPECT_FALSE(Left->VRMeleeWeapon->IsVisible());
	PlaceHand(Left, FVector(200.0, 0.0, 100.0), FRotator::ZeroRotator);
	// The overlap with the body trigger is given a frame to end after the move, before the grip is
	// tried.
	World.Step(1);
	Left->OnGripInteract(true);
	EXPECT_FALSE(Left->VRMeleeWeapon->IsVisible());
}

TEST_F(FVRHandInteractionTest, AHeldItemIsConsumedIntoTheBackpack)
{
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(Player);
	ASSERT_NE(Backpack, nullptr);
	AQuestItem* Item = World.Spawn<AQuestItem>(AQuestItem::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
	ASSERT_NE(Item, nullptr);
	// The amount is compared with what was there before, so the test does not depend on the
	// backpack starting empty.
	const int32 Before = Backpack->GetItemAmount(AQuestItem::StaticClass());
	// Set directly, so no attach is involved and the single detach notice checked below comes from
	// the consuming itself.
	Left->HeldItem = Item;
	Left->ConsumeHeldItem();
	EXPECT_EQ(Backpack->GetItemAmount(AQuestItem::StaticClass()), Before + 1);
	EXPECT_EQ(Left->HeldItem.Get(), nullptr);
	// IsValid is asked first, so the item is only called when it is still valid. An item already
	// on its way out counts as gone too.
	EXPECT_TRUE(!IsValid(Item) || Item->IsActorBeingDestroyed());
	EXPECT_EQ(HandRecord().Detaches.FindRef(Left), 1);
}

TEST_F(FVRHandInteractionTest, TheActiveHandIsTheLastToActOrElseTheDefaultSide)
{
	struct FCase
	{
		AVRMotionController* Active;
		EControllerHand DefaultSide;
		bool bLeftActive;
		bool bRightActive;
	};
	// Without an active hand the default side decides. In the last case the right hand is active
	// while the default is left, and the active hand wins.
	const FCase Cases[] = {
		{ nullptr, EControllerHand::Left, true, false },
		{ nullptr, EControllerHand::Right, false, true },
		{ Right, EControllerHand::Left, false, true },
	};
	for (const FCase& Case : Cases)
	{
		Hands->SetCurrentActiveHand(Case.Active);
		Hands->DefaultControllerHandSide = Case.DefaultSide;
		EXPECT_EQ(Left->IsCurrentMotionControllerActiveHand(), Case.bLeftActive);
		EXPECT_EQ(Right->IsCurrentMotionControllerActiveHand(), Case.bRightActive);
	}
	EXPECT_EQ(Left->GetHandSide(), EControllerHand::Left);
	EXPECT_EQ(Right->GetHandSide(), EControllerHand::Right);
}

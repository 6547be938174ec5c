// Investigation helpers and their evidence on a running world: whether an icon is close to the
// crosshair, how long a clue must be looked at, the evidence shown in the world a tick after it is
// asked for, and what a finished clue does in which order.

#include "InvestigationTestWorld.h"

#include "Components/BillboardComponent.h"
#include "Components/WidgetComponent.h"
#include "Engine/Texture2D.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"

namespace InvestigationHelperTestsPrivate
{
using namespace InvestigationTest;

class FInvestigationHelperTest : public FInvestigationTest
{
protected:
	void SetCSIRangeMod(float Value)
	{
		UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		ASSERT_NE(Abilities->GetAttributeSetBase(), nullptr);
		Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusCSIRangeModAttribute(), Value);
	}

	// Puts the clue where the player's view shows it at Screen, in pixels.
	void PlaceOnScreen(AActor& Helper, const FVector2D& Screen)
	{
		FVector Origin;
		FVector Direction;
		ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(Screen.X, Screen.Y, Origin, Direction));
		Helper.SetActorLocation(Origin + Direction * 500.0);
		FVector2D Check;
		ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Helper.GetActorLocation(), Check));
		ASSERT_NEAR(Check.X, Screen.X, 0.01);
		ASSERT_NEAR(Check.Y, Screen.Y, 0.01);
	}
};

// The icon's squared pixel distance to the screen centre (960, 540 on 1921 by 1080), scaled by the
// player's range attribute, against the multiplier times the threshold.
TEST_F(FInvestigationHelperTest, TheCrosshairTestComparesTheSquaredPixelDistance)
{
	struct FCase
	{
		const TCHAR* Name;
		double OffsetX;
		float Threshold;
		float Multiplier;
		float Attribute;
		bool bByDistance;
		bool bWithBillboard;
		bool bExpected;
	};
	const FCase Cases[] = {
		{TEXT("14 px: 196 < 200"), 14.0, 200.0f, 1.0f, 1.0f, true, true, true},
		{TEXT("15 px: 225 >= 200"), 15.0, 200.0f, 1.0f, 1.0f, true, true, false},
		{TEXT("the centre is x 960 on an odd width"), 0.0, 0.01f, 1.0f, 1.0f, true, true, true},
		{TEXT("a zoom multiplier widens the test"), 15.0, 200.0f, 1.2f, 1.0f, true, true, true},
		{TEXT("the attribute scales the distance"), 14.0, 200.0f, 1.0f, 2.0f, true, true, false},
		{TEXT("no billboard: never close"), 0.0, 200.0f, 1.0f, 1.0f, true, false, false},
		{TEXT("found by the trace: always close"), 300.0, 200.0f, 1.0f, 1.0f, false, true, true},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		SetCSIRangeMod(Case.Attribute);
		const FString Name = FString::Printf(TEXT("Clue%d"), Index++);
		ACSITestHelper* Helper = SpawnHelper(*Name, FVector(500.0, 0.0, 0.0), [&Case](ACSITestHelper& Clue) {
			Clue.bShowIconDependingOnDistanceToCrosshair = Case.bByDistance;
			Clue.MinDistToCrosshairToShowicon = Case.Threshold;
		});
		ASSERT_NE(Helper, nullptr);
		PlaceOnScreen(*Helper, FVector2D(960.0 + Case.OffsetX, 540.0));
		if (!Case.bWithBillboard)
		{
			Helper->BillboardComponent = nullptr;
		}
		EXPECT_EQ(Helper->ShowIconBasedOnDistanceToCrosshair(Case.Multiplier), Case.bExpected);
		Helper->Destroy();
		World->Step(1);
	}
}

// Without a player controller the distance is 0: close whenever the threshold is positive.
TEST(InvestigationHelperWithoutPlayer, IsCloseWithAPositiveThreshold)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ACSITestHelper* Helper = World.Spawn<ACSITestHelper>(ACSITestHelper::StaticClass(), FTransform(FVector(5000.0, 3000.0, 0.0)));
	ASSERT_NE(Helper, nullptr);
	Helper->bShowIconDependingOnDistanceToCrosshair = true;
	EXPECT_TRUE(Helper->ShowIconBasedOnDistanceToCrosshair(1.0f));
	Helper->MinDistToCrosshairToShowicon = 0.0f;
	EXPECT_FALSE(Helper->ShowIconBasedOnDistanceToCrosshair(1.0f));
}

// The seconds a clue must be looked at: its own time when it overrides, otherwise what the
// player's interaction takes for it; 0 without an interactive component.
TEST_F(FInvestigationHelperTest, TheInvestigationTimeComesFromTheInteraction)
{
	ACSITestHelper* Helper = SpawnHelper(TEXT("Clue"), FVector(500.0, 0.0, 0.0));
	ASSERT_NE(Helper, nullptr);
	UFPPPawnInteractionComponent* PawnInteraction = Player->PawnInteractionComponent;
	ASSERT_NE(PawnInteraction, nullptr);
	PawnInteraction->LookAtInteractionTime = 1.25f;
	PawnInteraction->PredefinedKeyHoldInteractionTimes = {1.5f, 3.0f};
	struct FCase
	{
		const TCHAR* Name;
		EInteractionMethod Method;
		EPredefinedHoldKeyInteractionTime HoldTime;
		bool bOverride;
		float Expected;
	};
	const FCase Cases[] = {
		{TEXT("its own time wins over every method"), EInteractionMethod::IM_Automatic, EPredefinedHoldKeyInteractionTime::Fast, true, 4.0f},
		{TEXT("look at"), EInteractionMethod::IM_LookAt, EPredefinedHoldKeyInteractionTime::Long, false, 1.25f},
		{TEXT("look at in detective mode"), EInteractionMethod::IM_LookAtInDetectiveMode, EPredefinedHoldKeyInteractionTime::Fast, false, 1.25f},
		{TEXT("press, fast"), EInteractionMethod::IM_PressKey, EPredefinedHoldKeyInteractionTime::Fast, false, 1.5f},
		{TEXT("hold, long"), EInteractionMethod::IM_HoldKey, EPredefinedHoldKeyInteractionTime::Long, false, 3.0f},
		{TEXT("automatic: none"), EInteractionMethod::IM_Automatic, EPredefinedHoldKeyInteractionTime::Fast, false, -1.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Helper->Interactive->InteractionMethod = Case.Method;
		Helper->Interactive->PredefinedHoldKeyInteractionTime = Case.HoldTime;
		Helper->Interactive->bOverrideInteractionTime = Case.bOverride;
		Helper->Interactive->TimeToStartInteraction = 4.0f;
		EXPECT_FLOAT_EQ(Helper->GetInvestigationTime(), Case.Expected);
		EXPECT_FLOAT_EQ(PawnInteraction->GetInteractionTime(Helper->Interactive), Case.Expected);
	}
	EXPECT_FLOAT_EQ(PawnInteraction->GetInteractionTime(nullptr), -1.0f);

	Helper->InteractiveComponent = nullptr;
	EXPECT_FLOAT_EQ(Helper->GetInvestigationTime(), 0.0f) << "no interactive component";
}

// Shown, the evidence widget takes its text and image on the next tick, not at once; hidden, it
// goes with its component.
TEST_F(FInvestigationHelperTest, EvidenceTakesItsTextAndImageOnTheNextTick)
{
	UTexture2D* Image = NewObject<UTexture2D>(GetTransientPackage(), TEXT("T_Fingerprint"));
	ACSITestHelper* Helper = SpawnHelper(TEXT("Clue"), FVector(500.0, 0.0, 0.0), [Image](ACSITestHelper& Clue) {
		Clue.Evidence->EvidenceDataText = FText::FromString(TEXT("A fingerprint"));
		Clue.Evidence->EvidenceDataTextureImage = Image;
	});
	ASSERT_NE(Helper, nullptr);
	UCSIComponent* Evidence = Helper->CSIComponent;
	ASSERT_EQ(Evidence, Helper->Evidence.Get());
	ASSERT_EQ(Evidence->EvidenceDataWidget, Helper->EvidenceWidget.Get());
	ASSERT_NE(Evidence->EvidenceData, nullptr);
	EXPECT_FALSE(Helper->EvidenceWidget->IsVisible()) << "hidden until shown";

	Evidence->ShowEvidenceData(true);
	EXPECT_TRUE(Evidence->bIsVisible);
	EXPECT_TRUE(Helper->EvidenceWidget->IsVisible());
	EXPECT_EQ(Evidence->EvidenceData->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_TRUE(CallsOf(TEXT("Evidence")).IsEmpty()) << "not at once";
	World->Step(1);
	EXPECT_EQ(CallsOf(TEXT("Evidence")), (TArray<FString>{TEXT("SetEvidenceDetailsText(A fingerprint)"), TEXT("SetEvidenceImage(T_Fingerprint)")}));

	Calls().Reset();
	Evidence->EvidenceDataTextureImage = nullptr;
	Evidence->ShowEvidenceData(false);
	World->Step(2);
	EXPECT_FALSE(Evidence->bIsVisible);
	EXPECT_FALSE(Helper->EvidenceWidget->IsVisible());
	EXPECT_EQ(Evidence->EvidenceData->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_TRUE(CallsOf(TEXT("Evidence")).IsEmpty());
	Evidence->ShowEvidenceData(true);
	World->Step(1);
	EXPECT_EQ(CallsOf(TEXT("Evidence")), TArray<FString>{TEXT("SetEvidenceDetailsText(A fingerprint)")}) << "no image, no image event";
}

// Two widgets tagged for the evidence leave the component without one: showing does nothing, and
// neither does handing over the text.
TEST_F(FInvestigationHelperTest, TwoTaggedWidgetsShowNoEvidence)
{
	ACSITestEvidenceHolder* Holder = World->Spawn<ACSITestEvidenceHolder>(ACSITestEvidenceHolder::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	ASSERT_NE(Holder, nullptr);
	UCSIComponent* Evidence = Holder->Evidence;
	Evidence->EvidenceDataText = FText::FromString(TEXT("Ash"));
	EXPECT_EQ(Evidence->EvidenceDataWidget, nullptr);
	EXPECT_EQ(Evidence->EvidenceData, nullptr);
	Evidence->ShowEvidenceData(true);
	Evidence->ShowTextAndImage();
	World->Step(1);
	EXPECT_FALSE(Evidence->bIsVisible);
	EXPECT_TRUE(CallsOf(TEXT("Evidence")).IsEmpty());
}

// A finished clue tells the scene first, then goes inactive, then shows its message, and only
// when it has a text or an image. Its completion runs through its interactive component, which
// must be active.
TEST_F(FInvestigationHelperTest, AFinishedClueBroadcastsThenGoesInactiveThenShowsItsMessage)
{
	UTexture2D* Image = NewObject<UTexture2D>(GetTransientPackage(), TEXT("T_Knife"));
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Text;
		UTexture2D* Image;
		TArray<FString> Expected;
	};
	// The clue's own events, then what the case adds.
	const TArray<FString> Completion = {TEXT("ChangeInteraction(2,true)"), TEXT("SetActive(true)"), TEXT("OnInvestigationFinished({C})"), TEXT("SetActive(false)")};
	const FCase Cases[] = {
		{TEXT("no text, no image: no message"), TEXT(""), nullptr, {}},
		{TEXT("a text"), TEXT("Found it"), nullptr, {TEXT("QuickInfo.ShowMessageAndTexture(None,Found it,null,null,true)")}},
		{TEXT("an image"), TEXT(""), Image, {TEXT("QuickInfo.ShowMessageAndTexture(None,,T_Knife,null,true)")}},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FString Name = FString::Printf(TEXT("Clue%d"), Index++);
		TArray<FString> Expected;
		for (const FString& Call : Completion)
		{
			Expected.Add(Name + TEXT(".") + Call.Replace(TEXT("{C}"), *Name));
		}
		Expected.Append(Case.Expected);
		ACSITestHelper* Helper = SpawnHelper(*Name, FVector(500.0, 0.0, 0.0), [&Case](ACSITestHelper& Clue) {
			Clue.InvestigationFinishedWidget = UCSITestQuickInfo::StaticClass();
			Clue.InvestigationFinishedText = FText::FromString(Case.Text);
			Clue.InvestigationFinishedTextureImage = Case.Image;
		});
		ASSERT_NE(Helper, nullptr);
		Helper->OnInvestigationFinished.AddDynamic(Helper, &ACSITestHelper::HeardFinished);
		Calls().Reset();
		Helper->CompleteInvestigation(Player);
		EXPECT_EQ(Calls(), Expected);
		Helper->Destroy();
		World->Step(1);
	}

	// An inactive interactive component refuses the forced interaction; none at all does nothing.
	ACSITestHelper* Helper = SpawnHelper(TEXT("Idle"), FVector(500.0, 0.0, 0.0));
	ASSERT_NE(Helper, nullptr);
	Helper->OnInvestigationFinished.AddDynamic(Helper, &ACSITestHelper::HeardFinished);
	Helper->Interactive->Deactivate();
	Calls().Reset();
	Helper->CompleteInvestigation(Player);
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("Idle.ChangeInteraction(2,true)"), TEXT("Idle.SetActive(true)")}));
	Helper->InteractiveComponent = nullptr;
	Calls().Reset();
	Helper->CompleteInvestigation(Player);
	EXPECT_TRUE(Calls().IsEmpty());
}
} // namespace InvestigationHelperTestsPrivate

/*
 * Builds the clues, scenes and widgets for the investigation tests and turns the events they
 * receive into text in one shared list. Constructors assemble the components in code, and most
 * event overrides only format their arguments and pass them to Record. Clues sign with their
 * object name and widgets with a fixed word, so CallsOf can later pick out one source in the order
 * its events came. The list outlives a single test, so FInvestigationTest empties it at the end of
 * SetUp and again in TearDown.
 */
#include "InvestigationTestTypes.h"

#include "CineCamera/CineCameraComponent.h"
#include "Components/BillboardComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/WidgetComponent.h"
#include "Engine/Texture2D.h"
#include "HUD/Base3DScreenIcon.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/PivotComponent.h"
#include "LevelFlow/Investigation/CSIComponent.h"

namespace InvestigationTest
{
// The list is a function-local static, created on first use and shared by the whole process. It is
// returned by reference, so callers add to it and reset it in place, and it has no lock.
TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

void Record(const FString& Who, const FString& Event)
{
	Calls().Add(Who + TEXT(".") + Event);
}

// The result is a copy in recording order. An unknown source gives an empty array.
TArray<FString> CallsOf(const FString& Who)
{
	TArray<FString> Out;
	// The dot belongs to the prefix, so asking for "Clue" does not also return the calls of
	// "Clue2". StartsWith ignores case by default, so two names that differ only in case would be
	// mixed.
	const FString Prefix = Who + TEXT(".");
	for (const FString& Call : Calls())
	{
		if (Call.StartsWith(Prefix))
		{
			// Cuts off name and dot: "Overlay.ShowAnalysis()" comes back as "ShowAnalysis()".
			Out.Add(Call.RightChop(Prefix.Len()));
		}
	}
	return Out;
}

FString VisibilityName(ESlateVisibility Visibility)
{
	switch (Visibility)
	{
	case ESlateVisibility::Visible:
		return TEXT("Visible");
	case ESlateVisibility::Hidden:
		return TEXT("Hidden");
	case ESlateVisibility::Collapsed:
		return TEXT("Collapsed");
	case ESlateVisibility::HitTestInvisible:
		return TEXT("HitTestInvisible");
	// SelfHitTestInvisible is the one enumerator without its own case; a value outside the enum
	// would be given this name too.
	default:
		return TEXT("SelfHitTestInvisible");
	}
}

FString BoolName(bool bValue)
{
	return bValue ? TEXT("true") : TEXT("false");
}

// A null argument is written as "null", so an expected string can state that nothing was passed.
FString ObjectName(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("null"));
}
} // namespace InvestigationTest

using namespace InvestigationTest;

// ---- Scene ----

ACSITestScene::ACSITestScene(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Gimbal = CreateDefaultSubobject<USceneComponent>(TEXT("Gimbal"));
	Gimbal->SetupAttachment(Root);
	Camera = CreateDefaultSubobject<UCineCameraComponent>(TEXT("Camera"));
	// The camera hangs on the gimbal, not on the root, so turning the gimbal carries the camera
	// with it.
	Camera->SetupAttachment(Gimbal);
	PlayerPlace = CreateDefaultSubobject<UCapsuleComponent>(TEXT("PlayerPlace"));
	PlayerPlace->SetupAttachment(Root);
	// The capsule only marks a place; without this it could block the player or be hit by traces.
	PlayerPlace->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
	Icon = CreateDefaultSubobject<UWidgetComponent>(TEXT("Icon"));
	Icon->SetupAttachment(Root);
	Icon->SetWidgetClass(UBase3DScreenIcon::StaticClass());
	Pivot = CreateDefaultSubobject<UPivotComponent>(TEXT("Pivot"));
	Pivot->SetupAttachment(Root);
}

// Leaves out the gimbal, the camera, the player's place, the icon and the pivot, so code that
// looks for them on the scene has to cope with finding none.
ACSITestSceneWithoutCamera::ACSITestSceneWithoutCamera(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
}

// ---- Clue ----

ACSITestHelper::ACSITestHelper(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	// The extent is half the size: 20 on each axis makes a box 40 units wide.
	Box->SetBoxExtent(FVector(20.0));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// With every response set to ignore, a channel trace passes through the box until some channel
	// is set to respond; this constructor sets none.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Billboard = CreateDefaultSubobject<UBillboardComponent>(TEXT("Billboard"));
	Billboard->SetupAttachment(Box);
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
	Interactive->bAutoActivate = true;
	Evidence = CreateDefaultSubobject<UCSIComponent>(TEXT("Evidence"));
	EvidenceWidget = CreateDefaultSubobject<UWidgetComponent>(TEXT("EvidenceWidget"));
	EvidenceWidget->SetupAttachment(Box);
	EvidenceWidget->SetWidgetClass(UCSITestEvidence::StaticClass());
	// The tag is taken from UCSIComponent instead of being typed again, so a change of its value
	// reaches this clue as well.
	EvidenceWidget->ComponentTags.Add(UCSIComponent::EvidenceDataTag);
}

// Like the other recording events of this clue, it does not call Super, so the native behaviour of
// the base class does not run and the text entry is the whole effect.
void ACSITestHelper::SetActive_Implementation(bool bActive)
{
	Record(GetName(), FString::Printf(TEXT("SetActive(%s)"), *BoolName(bActive)));
}

void ACSITestHelper::SetAlwaysShowOutline_Implementation(bool bAlwaysShowOutline)
{
	Record(GetName(), FString::Printf(TEXT("SetAlwaysShowOutline(%s)"), *BoolName(bAlwaysShowOutline)));
}

void ACSITestHelper::ChangeIcon_Implementation(UTexture2D* NewIcon, bool bForceVisible)
{
	Record(GetName(), FString::Printf(TEXT("ChangeIcon(%s,%s)"), *ObjectName(NewIcon), *BoolName(bForceVisible)));
}

void ACSITestHelper::ChangeIconWidgetVisibility_Implementation(ESlateVisibility Visibility)
{
	Record(GetName(), FString::Printf(TEXT("ChangeIconWidgetVisibility(%s)"), *VisibilityName(Visibility)));
}

void ACSITestHelper::ChangeInteraction_Implementation(EInteractionMethod InteractionMethod, bool bInteractive)
{
	// The method is written as its enum number, as in "ChangeInteraction(1,true)", so reordering
	// EInteractionMethod changes the strings that tests compare with.
	Record(GetName(), FString::Printf(TEXT("ChangeInteraction(%d,%s)"), int32(InteractionMethod), *BoolName(bInteractive)));
}

void ACSITestHelper::ShowIconWithOpacity_Implementation()
{
	Record(GetName(), TEXT("ShowIconWithOpacity()"));
}

// Answers from the Highlighted array that a test fills, in the same order and with nulls and
// duplicates kept. The query itself is not recorded.
TArray<AActor*> ACSITestHelper::GetHighlightedActors_Implementation()
{
	TArray<AActor*> Actors;
	for (AActor* Actor : Highlighted)
	{
		Actors.Add(Actor);
	}
	return Actors;
}

void ACSITestHelper::HeardFinished(AInvestigationHelper* Helper)
{
	// The source is the clue that listens and the argument the clue that was broadcast, so the two
	// names differ if one clue listens to another.
	Record(GetName(), FString::Printf(TEXT("OnInvestigationFinished(%s)"), *ObjectName(Helper)));
}

ACSITestEvidenceHolder::ACSITestEvidenceHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	Evidence = CreateDefaultSubobject<UCSIComponent>(TEXT("Evidence"));
	First = CreateDefaultSubobject<UWidgetComponent>(TEXT("First"));
	First->SetupAttachment(GetRootComponent());
	First->SetWidgetClass(UCSITestEvidence::StaticClass());
	First->ComponentTags.Add(UCSIComponent::EvidenceDataTag);
	Second = CreateDefaultSubobject<UWidgetComponent>(TEXT("Second"));
	Second->SetupAttachment(GetRootComponent());
	Second->SetWidgetClass(UCSITestEvidence::StaticClass());
	// Both widgets have the same class and the same tag, so the tag alone does not tell First from
	// Second.
	Second->ComponentTags.Add(UCSIComponent::EvidenceDataTag);
}

// ---- Widgets ----

void UCSITestEvidence::SetEvidenceDetailsText_Implementation(const FText& Text)
{
	// The fixed name puts the calls of all evidence widgets under "Evidence"; with two widgets on
	// one actor the entries do not tell which of them was called.
	Record(TEXT("Evidence"), FString::Printf(TEXT("SetEvidenceDetailsText(%s)"), *Text.ToString()));
}

void UCSITestEvidence::SetEvidenceImage_Implementation(UTexture2D* Texture)
{
	Record(TEXT("Evidence"), FString::Printf(TEXT("SetEvidenceImage(%s)"), *ObjectName(Texture)));
}

void UCSITestQuickInfo::ShowMessage_Implementation(FName Message, const FText& LocalizedMessage, UWidget* Parent, bool bAutomaticallyHide)
{
	Record(TEXT("QuickInfo"), FString::Printf(TEXT("ShowMessage(%s,%s,%s,%s)"), *Message.ToString(), *LocalizedMessage.ToString(), *ObjectName(Parent),
		*BoolName(bAutomaticallyHide)));
}

void UCSITestQuickInfo::ShowMessageAndTexture_Implementation(FName Message, const FText& LocalizedMessage, UTexture2D* Texture, UWidget* Parent,
	bool bAutomaticallyHide)
{
	// The texture comes before the parent, in the order of the parameters, and either may read
	// "null".
	Record(TEXT("QuickInfo"), FString::Printf(TEXT("ShowMessageAndTexture(%s,%s,%s,%s,%s)"), *Message.ToString(), *LocalizedMessage.ToString(),
		*ObjectName(Texture), *ObjectName(Parent), *BoolName(bAutomaticallyHide)));
}

void UCSITestOverlay::ShowHelperText_Implementation()
{
	Record(TEXT("Overlay"), TEXT("ShowHelperText()"));
}

void UCSITestOverlay::HideHelperText_Implementation()
{
	Record(TEXT("Overlay"), TEXT("HideHelperText()"));
}

void UCSITestOverlay::SetTextBasedOnFoundCandidate_Implementation(bool bFoundCandidate)
{
	Record(TEXT("Overlay"), FString::Printf(TEXT("SetTextBasedOnFoundCandidate(%s)"), *BoolName(bFoundCandidate)));
}

void UCSITestOverlay::ShowAnalysis_Implementation()
{
	Record(TEXT("Overlay"), TEXT("ShowAnalysis()"));
}

void UCSITestOverlay::HideAnalysis_Implementation()
{
	Record(TEXT("Overlay"), TEXT("HideAnalysis()"));
}

void UCSITestOverlay::SetTextPercentageValue_Implementation(const FText& Text)
{
	// The text goes in as an argument and not as the format, so a percent sign in it is copied as
	// it stands.
	Record(TEXT("Overlay"), FString::Printf(TEXT("SetTextPercentageValue(%s)"), *Text.ToString()));
}

void UCSITestOverlay::UpdatePercent_Implementation()
{
	Record(TEXT("Overlay"), TEXT("UpdatePercent()"));
}

void UCSITestOverlay::SetProgressBar_Implementation(const FText& Text)
{
	Record(TEXT("Overlay"), FString::Printf(TEXT("SetProgressBar(%s)"), *Text.ToString()));
}

void UCSITestOverlay::SetEvidenceDataTextAndTexture_Implementation(const FText& Text, UTexture2D* Texture)
{
	Record(TEXT("Overlay"), FString::Printf(TEXT("SetEvidenceDataTextAndTexture(%s,%s)"), *Text.ToString(), *ObjectName(Texture)));
}

void UCSITestOverlay::ShowOutcome_Implementation()
{
	Record(TEXT("Overlay"), TEXT("ShowOutcome()"));
}

void UCSITestOverlay::HideOutcome_Implementation()
{
	Record(TEXT("Overlay"), TEXT("HideOutcome()"));
}

void UCSITestOverlay::UpdateCompassRotation_Implementation(UCineCameraComponent* CineCameraComponent)
{
	// Writes down which camera was passed, not its rotation, and adds an entry at every call.
	Record(TEXT("Overlay"), FString::Printf(TEXT("UpdateCompassRotation(%s)"), *ObjectName(CineCameraComponent)));
}

void UCSITestOverlay::SetHorizontalBoxLeaveVisibility_Implementation(bool bVisible)
{
	// Recorded before the base class runs, so this entry precedes whatever the base call may
	// record.
	Record(TEXT("Overlay"), FString::Printf(TEXT("SetHorizontalBoxLeaveVisibility(%s)"), *BoolName(bVisible)));
	// The one override here that also runs the native implementation; dropping the call would
	// leave the base behaviour out and only log the event.
	Super::SetHorizontalBoxLeaveVisibility_Implementation(bVisible);
}

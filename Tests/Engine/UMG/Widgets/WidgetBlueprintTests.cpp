// Widget blueprints from content: the class, its defaults and animations, instances that copy
// the tree and bind their widgets (also a nested blueprint), inherited trees, broken files.

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/NamedSlot.h"
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "Components/WidgetNavigation.h"
#include "Content/ContentLoader.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/PackageName.h"
#include "TestWorld.h"
#include "WidgetTestTypes.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace WidgetBlueprintTestsPrivate
{
// GoogleTest runs the SetUp of a global environment once before the first test, so the fixture
// content is in place for every test that loads a class by path.
class FWidgetFixturesEnvironment : public ::testing::Environment
{
public:
	void SetUp() override { MountTestFixtureContent(); }
};

// The variable exists so that the call runs during static initialization, before the tests start.
// GoogleTest takes ownership of the environment and deletes it, so nothing here may do so.
const ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new FWidgetFixturesEnvironment());

const TCHAR* const MenuClassPath = TEXT("/Test/UMG/WBP_TestMenu.WBP_TestMenu_C");
const TCHAR* const MenuChildClassPath = TEXT("/Test/UMG/WBP_TestMenuChild.WBP_TestMenuChild_C");
const TCHAR* const BadgeClassPath = TEXT("/Test/UMG/WBP_TestBadge.WBP_TestBadge_C");

// Looks for a single error that matches both texts. They are matched as parts of the error's
// fields, so callers can leave out the beginning of a long property path.
bool HasError(const TArray<FContentLoadError>& Errors, const TCHAR* Property, const TCHAR* Problem)
{
	for (const FContentLoadError& Error : Errors)
	{
		// An empty Problem accepts any message. Both conditions are tested on the same error, so a
		// property from one and a message from another do not add up to a match.
		if (Error.Property.Contains(Property) && (!*Problem || Error.Problem.Contains(Problem)))
		{
			return true;
		}
	}
	return false;
}
}

using namespace WidgetBlueprintTestsPrivate;

// Reads the class without creating an instance: first its identity, then the default object, the
// animations and the template tree.
TEST(WidgetBlueprint, TheClassItsDefaultsAndAnimationsComeFromTheFile)
{
	UClass* Class = LoadClass<UUserWidget>(nullptr, MenuClassPath);
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetName(), TEXT("WBP_TestMenu_C"));
	EXPECT_EQ(Class->GetSuperClass(), UTestMenuWidget::StaticClass());
	// The package path alone leads to the same class object as the full path, not to a second
	// copy.
	EXPECT_EQ(LoadClass<UUserWidget>(nullptr, TEXT("/Test/UMG/WBP_TestMenu")), Class);
	EXPECT_TRUE(FWidgetBlueprintGeneratedClass::IsWidgetBlueprintClass(Class));
	EXPECT_FALSE(FWidgetBlueprintGeneratedClass::IsWidgetBlueprintClass(UTestMenuWidget::StaticClass()));
	// The loader collects problems per package, so the nested badge has to be asked about
	// separately.
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/UMG/WBP_TestMenu")).IsEmpty());
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/UMG/WBP_TestBadge")).IsEmpty());

	const UTestMenuWidget* Defaults = Class->GetDefaultObject<UTestMenuWidget>();
	// The file sets 2 on the blueprint's own default object. The native class keeps its 0, so the
	// two must not share defaults.
	EXPECT_EQ(Defaults->MenuDepth, 2);
	EXPECT_TRUE(Defaults->IsFocusable());
	EXPECT_EQ(GetDefault<UTestMenuWidget>()->MenuDepth, 0) << "the native parent is untouched";
	EXPECT_EQ(Defaults->WidgetTree, nullptr) << "the default object has no widgets of its own";

	TArray<UWidgetAnimation*> Animations;
	// The result order is part of the check, since the lines below go by index.
	FWidgetBlueprintGeneratedClass::GetAnimations(Class, Animations);
	ASSERT_EQ(Animations.Num(), 2);
	EXPECT_EQ(Animations[0]->GetName(), TEXT("Anim_Show"));
	EXPECT_FLOAT_EQ(Animations[0]->GetStartTime(), 0.f);
	EXPECT_FLOAT_EQ(Animations[0]->GetEndTime(), 0.5f);
	EXPECT_EQ(Animations[1]->GetName(), TEXT("Anim_Pulse"));
	// The start need not be zero: this one runs from 0.25 to 1.25, which makes it one second long.
	EXPECT_FLOAT_EQ(Animations[1]->GetStartTime(), 0.25f);
	EXPECT_FLOAT_EQ(Animations[1]->GetEndTime(), 1.25f);
	// The label is separate from the object name, which is Anim_Pulse.
	EXPECT_EQ(Animations[1]->GetDisplayLabel(), TEXT("Pulse"));
	EXPECT_EQ(Animations[1]->GetOutermost(), Class->GetOutermost()) << "animations live in the blueprint's package";

	UWidgetTree* Template = FWidgetBlueprintGeneratedClass::FindWidgetTreeTemplate(Class);
	ASSERT_NE(Template, nullptr);
	UCanvasPanel* Root = Cast<UCanvasPanel>(Template->RootWidget);
	ASSERT_NE(Root, nullptr);
	// The two children are Title and Items. The other names in the list below sit under Items.
	EXPECT_EQ(Root->GetChildrenCount(), 2);
	TArray<UWidget*> All;
	Template->GetAllWidgets(All);
	TArray<FString> Names;
	for (UWidget* Widget : All)
	{
		Names.Add(Widget->GetName());
	}
	// The walk is depth first, with a parent before its children and siblings in order. Badge is
	// listed as one widget: its Icon belongs to the badge's own tree and does not appear.
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Root"), TEXT("Title"), TEXT("Items"), TEXT("Badge"), TEXT("Footer"), TEXT("Hint"), TEXT("Body")}));
}

// Checks one instance in depth, then changes it to prove that a second instance and the template
// are unaffected.
TEST(WidgetBlueprint, AnInstanceCopiesTheTreeAndBindsItsWidgets)
{
	FTestWorld World;
	APlayerController* Player = World.GetPlayerController();
	ASSERT_NE(Player, nullptr);
	UClass* Class = LoadClass<UUserWidget>(nullptr, MenuClassPath);
	ASSERT_NE(Class, nullptr);
	UTestMenuWidget* Menu = CreateWidget<UTestMenuWidget>(Player, Class);
	ASSERT_NE(Menu, nullptr);
	EXPECT_TRUE(Menu->IsInitialized());
	EXPECT_EQ(Menu->GetOwningPlayer(), Player);
	EXPECT_EQ(Menu->GetWorld(), World.GetWorld());
	EXPECT_EQ(Menu->MenuDepth, 2);

	UWidgetTree* Template = FWidgetBlueprintGeneratedClass::FindWidgetTreeTemplate(Class);
	UCanvasPanel* Root = Cast<UCanvasPanel>(Menu->GetRootWidget());
	ASSERT_NE(Root, nullptr);
	// Compares the instance's root with the template's: equal pointers would mean that a change to
	// one menu reaches all of them.
	EXPECT_NE(Root, Template->RootWidget.Get()) << "each instance has its own widgets";
	// The copies are owned by the instance's own tree, not by the template or the class.
	EXPECT_EQ(Root->GetOuter(), Menu->WidgetTree.Get());
	// The root has no panel above it, so its screen parent is the user widget that holds the tree.
	EXPECT_EQ(Root->GetScreenParent(), Menu);

	// Bound widgets, with the values and slots of the file.
	ASSERT_NE(Menu->Title, nullptr);
	// The bound member and a lookup by name must lead to the same copy.
	EXPECT_EQ(Menu->Title.Get(), Menu->GetWidgetFromName(TEXT("Title")));
	EXPECT_EQ(Menu->Title->Label, TEXT("Hello"));
	EXPECT_EQ(Menu->Title->FixedSize, FVector2D(200.0, 20.0));
	EXPECT_EQ(Menu->Title->GetToolTipText().ToString(), TEXT("The title"));
	UCanvasPanelSlot* TitleSlot = Cast<UCanvasPanelSlot>(Menu->Title->Slot);
	ASSERT_NE(TitleSlot, nullptr);
	EXPECT_EQ(TitleSlot->GetOffsets(), FMargin(10.f, 20.f, 200.f, 40.f));
	// The slot has to be a copy as well and point to this instance's panel, not to the one in the
	// template.
	EXPECT_EQ(TitleSlot->Parent.Get(), Root);
	EXPECT_EQ(Menu->Title->GetParent(), Root);
	EXPECT_EQ(Menu->Title->GetOwningUserWidget(), Menu);

	ASSERT_NE(Menu->Items, nullptr);
	EXPECT_TRUE(Menu->Items->IsA<UVerticalBox>());
	EXPECT_EQ(Menu->Items->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	// Badge, Footer, Hint and the named slot Body, in that order.
	ASSERT_EQ(Menu->Items->GetChildrenCount(), 4);
	EXPECT_EQ(Menu->Items->GetChildAt(3)->GetClass(), UNamedSlot::StaticClass());

	// The nested blueprint: initialized for the same player, with its own tree and bindings.
	UTestBadgeWidget* Badge = Menu->Badge;
	ASSERT_NE(Badge, nullptr);
	EXPECT_EQ(Badge->GetClass(), LoadClass<UUserWidget>(nullptr, BadgeClassPath));
	EXPECT_TRUE(Badge->IsInitialized());
	EXPECT_EQ(Badge->GetOwningPlayer(), Player);
	ASSERT_NE(Badge->Icon, nullptr);
	EXPECT_EQ(Badge->Icon->Label, TEXT("Star"));
	// Ownership stops at the nearest user widget: the icon belongs to the badge, not to the menu
	// around it.
	EXPECT_EQ(Badge->Icon->GetOwningUserWidget(), Badge);
	EXPECT_EQ(Menu->GetWidgetFromName(TEXT("Icon")), nullptr) << "a nested widget's tree is its own";
	TArray<UWidget*> Chain;
	// Climbs one screen parent at a time until there is none. This is the walk that crosses from
	// the badge's tree into the menu's.
	for (UWidget* Widget = Badge->Icon; Widget; Widget = Widget->GetScreenParent())
	{
		Chain.Add(Widget);
	}
	// The badge's root is followed by the badge itself and only then by the panel holding it.
	// Leaving out that step would cut the nested tree off from the menu.
	EXPECT_EQ(Chain, (TArray<UWidget*>{Badge->Icon, Badge->GetRootWidget(), Badge, Menu->Items, Root, Menu}));

	// Optional bindings, animations and variables.
	EXPECT_EQ(Menu->Subtitle, nullptr);
	// Unlike widgets, animations are not copied per instance: the member points to the object
	// found on the class.
	EXPECT_EQ(Menu->Anim_Show.Get(), FWidgetBlueprintGeneratedClass::FindAnimation(Class, TEXT("Anim_Show")));
	EXPECT_NE(Menu->Anim_Show, nullptr);
	// The parent blueprint has no such animation. The child blueprint in the next test supplies
	// it.
	EXPECT_EQ(Menu->Anim_Hide, nullptr);
	ASSERT_NE(Menu->Footer, nullptr);
	EXPECT_EQ(Menu->Footer->Label, TEXT("Footer"));
	// The widget is in the tree, as the name list of the test above shows, but the member stays
	// null.
	EXPECT_EQ(Menu->Hint, nullptr) << "Hint is not marked as a variable";

	// A second instance shares nothing but the animations.
	UTestMenuWidget* Other = CreateWidget<UTestMenuWidget>(Player, Class);
	ASSERT_NE(Other, nullptr);
	ASSERT_NE(Other->Title, nullptr);
	EXPECT_NE(Other->Title, Menu->Title);
	EXPECT_NE(Other->Badge, Menu->Badge);
	// Two kinds of change, a property and the list of children. The lines below look for both in
	// the other instance and in the template.
	Menu->Title->Label = TEXT("Changed");
	Menu->Items->RemoveChildAt(1);
	EXPECT_EQ(Other->Title->Label, TEXT("Hello"));
	EXPECT_EQ(Other->Items->GetChildrenCount(), 4);
	// The template must keep its values too, or menus created later would start from the changed
	// ones.
	EXPECT_EQ(Cast<UTestLeafWidget>(Template->FindWidget(TEXT("Title")))->Label, TEXT("Hello"));
	EXPECT_EQ(Cast<UPanelWidget>(Template->FindWidget(TEXT("Items")))->GetChildrenCount(), 4);
	EXPECT_EQ(Other->Anim_Show, Menu->Anim_Show);
}

TEST(WidgetBlueprint, AChildBlueprintInheritsTheTreeDefaultsAndAnimations)
{
	FTestWorld World;
	UClass* Parent = LoadClass<UUserWidget>(nullptr, MenuClassPath);
	UClass* Child = LoadClass<UUserWidget>(nullptr, MenuChildClassPath);
	ASSERT_NE(Child, nullptr);
	EXPECT_EQ(Child->GetSuperClass(), Parent);
	// The child blueprint brings no tree, so the search goes up to its parent and returns the same
	// template object.
	EXPECT_EQ(FWidgetBlueprintGeneratedClass::FindWidgetTreeTemplate(Child), FWidgetBlueprintGeneratedClass::FindWidgetTreeTemplate(Parent));
	const UTestMenuWidget* Defaults = Child->GetDefaultObject<UTestMenuWidget>();
	// The child's own value of 3 replaces the parent's 2, while the focusable flag comes through
	// unchanged.
	EXPECT_EQ(Defaults->MenuDepth, 3);
	EXPECT_TRUE(Defaults->IsFocusable()) << "inherited from the parent blueprint";

	UTestMenuWidget* Menu = CreateWidget<UTestMenuWidget>(World.GetPlayerController(), Child);
	ASSERT_NE(Menu, nullptr);
	EXPECT_TRUE(Cast<UCanvasPanel>(Menu->GetRootWidget()) != nullptr);
	ASSERT_NE(Menu->Title, nullptr);
	EXPECT_EQ(Menu->Title->Label, TEXT("Hello"));
	ASSERT_NE(Menu->Badge, nullptr);
	// The inherited tree also creates the nested badge in full, with its own binding filled.
	EXPECT_NE(Menu->Badge->Icon, nullptr);
	// The lookup is made on the parent class, which shows that the child reuses the parent's
	// animation object.
	EXPECT_EQ(Menu->Anim_Show.Get(), FWidgetBlueprintGeneratedClass::FindAnimation(Parent, TEXT("Anim_Show")));
	// The member is declared in the native class and null for the parent blueprint. Here the
	// child's file fills it.
	ASSERT_NE(Menu->Anim_Hide, nullptr);
	EXPECT_FLOAT_EQ(Menu->Anim_Hide->GetEndTime(), 0.2f);

	TArray<UWidgetAnimation*> Animations;
	FWidgetBlueprintGeneratedClass::GetAnimations(Child, Animations);
	TArray<FString> Names;
	for (UWidgetAnimation* Animation : Animations)
	{
		Names.Add(Animation->GetName());
	}
	// Inherited animations come first, in their own order, followed by those of the child.
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Anim_Show"), TEXT("Anim_Pulse"), TEXT("Anim_Hide")}));
}

// The file has mistakes in its defaults, its tree and its animations. Each must be reported, and
// none may stop the rest from loading.
TEST(WidgetBlueprint, ABrokenBlueprintReportsItsProblemsAndKeepsTheRest)
{
	FTestWorld World;
	UClass* Class = LoadClass<UUserWidget>(nullptr, TEXT("/Test/UMG/WBP_Broken.WBP_Broken_C"));
	ASSERT_NE(Class, nullptr) << "the class is still made";
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/UMG/WBP_Broken"));
	// A place in the file and a part of the message. An empty Problem means that just the place is
	// checked.
	struct FExpected
	{
		const TCHAR* Property;
		const TCHAR* Problem;
	};
	// Indices in the paths count the entries of the file, including rejected ones. That is why
	// Animations[2] can be named although a single animation is kept.
	const FExpected Expected[] = {
		{TEXT("Defaults.bIsFocusable"), TEXT("")},
		{TEXT("(Ghost).Class"), TEXT("unknown class 'NoSuchWidget'")},
		{TEXT("(Leaf).Properties.FixedSize"), TEXT("")},
		{TEXT("(Leaf).Children"), TEXT("is not a panel")},
		{TEXT("Children[2] (Leaf)"), TEXT("already used")},
		{TEXT("Children[3]"), TEXT("needs a \"Name\"")},
		{TEXT("(Slot).Children[1]"), TEXT("takes one child")},
		{TEXT("(Abstract).Class"), TEXT("abstract")},
		{TEXT("(Self).Class"), TEXT("")},
		{TEXT("Animations[1] (Anim_Bad).Length"), TEXT("at least 0")},
		{TEXT("Animations[2]"), TEXT("\"Name\"")},
	};
	for (const FExpected& Entry : Expected)
	{
		EXPECT_TRUE(HasError(Errors, Entry.Property, Entry.Problem)) << "no error at " << *FString(Entry.Property);
	}
	// Together with the loop above this rules out extra errors: as many reports as expected
	// entries, so a follow-up error from one mistake would fail here.
	EXPECT_EQ(Errors.Num(), int32(UE_ARRAY_COUNT(Expected)));

	TArray<UWidgetAnimation*> Animations;
	FWidgetBlueprintGeneratedClass::GetAnimations(Class, Animations);
	// The entries at index 1 and 2 were reported above, which leaves the one good animation.
	ASSERT_EQ(Animations.Num(), 1);
	EXPECT_EQ(Animations[0]->GetName(), TEXT("Anim_Good"));

	// The good widgets are there; the required Icon is missing, which is reported once per class.
	FScopedLogCapture Log;
	// Created while the log capture is active. A second instance follows because a single one
	// could not show that the report is not repeated.
	UTestBadgeWidget* First = CreateWidget<UTestBadgeWidget>(World.GetPlayerController(), Class);
	UTestBadgeWidget* Second = CreateWidget<UTestBadgeWidget>(World.GetPlayerController(), Class);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	// A missing required widget leaves the member null but does not stop the creation.
	EXPECT_EQ(First->Icon, nullptr);
	int32 IconReports = 0;
	for (const FCapturedLogLine& Line : Log.GetLines())
	{
		// The conditional binds more loosely than the comparison and the &&, so a line counts as 1
		// only when both the level and the text match.
		IconReports += Line.Verbosity == ELogVerbosity::Error && Line.Message.Contains(TEXT("BindWidget Icon")) ? 1 : 0;
	}
	EXPECT_EQ(IconReports, 1);
	UPanelWidget* Root = Cast<UPanelWidget>(First->GetRootWidget());
	ASSERT_NE(Root, nullptr);
	// The rejected children leave no gaps: the two that remain are found at index 0 and 1.
	ASSERT_EQ(Root->GetChildrenCount(), 2);
	EXPECT_EQ(Root->GetChildAt(0)->GetName(), TEXT("Leaf"));
	EXPECT_EQ(Cast<UTestLeafWidget>(Root->GetChildAt(0))->FixedSize, FVector2D(10.0, 10.0)) << "the bad value left the default";
	UNamedSlot* NamedSlot = Cast<UNamedSlot>(Root->GetChildAt(1));
	ASSERT_NE(NamedSlot, nullptr);
	ASSERT_NE(NamedSlot->GetContent(), nullptr);
	// The slot was given two children in the file. The first is kept and the second is the one
	// reported.
	EXPECT_EQ(NamedSlot->GetContent()->GetName(), TEXT("First"));
}

// The tree is built by hand here, so the test knows the original pointers and can compare them
// with those in the copy.
TEST(WidgetBlueprint, ReferencesBetweenTreeWidgetsFollowTheCopies)
{
	// A class registered in code, with a template tree whose widgets point at each other.
	UClass* Class = UClass::CreateDerivedClass(UTestLifecycleWidget::StaticClass(), GetTransientPackage(), TEXT("WBP_CodeMade_C"));
	ASSERT_NE(Class, nullptr);
	// Registered classes live for the program, as loaded ones do.
	Class->AddToRoot();
	// The tree is owned by the class and the widgets by the tree, and all carry the archetype flag
	// that marks them as templates.
	UWidgetTree* Template = NewObject<UWidgetTree>(Class, TEXT("WidgetTree"), RF_ArchetypeObject);
	UVerticalBox* Box = NewObject<UVerticalBox>(Template, TEXT("Box"), RF_ArchetypeObject);
	UTestLeafWidget* A = NewObject<UTestLeafWidget>(Template, TEXT("A"), RF_ArchetypeObject);
	UTestLeafWidget* B = NewObject<UTestLeafWidget>(Template, TEXT("B"), RF_ArchetypeObject);
	Template->RootWidget = Box;
	Box->AddChild(A);
	// AddChild returns the new slot, so the padding goes on the slot of B and not on the widget.
	// It is checked on the copy at the end.
	Cast<UVerticalBoxSlot>(Box->AddChild(B))->SetPadding(FMargin(4.f));
	// Two different kinds of reference to B: one held by the widget itself and one held by its
	// navigation object. Both have to be redirected when the tree is copied.
	A->SetToolTip(B);
	A->SetNavigationRuleExplicit(EUINavigation::Down, B);
	FWidgetBlueprintClassData Data;
	Data.Class = Class;
	Data.AssetPath = TEXT("/Code/WBP_CodeMade");
	Data.WidgetTree = Template;
	// Has to come before CreateWidget, as this is what ties the template tree to the class.
	FWidgetBlueprintGeneratedClass::RegisterClass(Data);

	FTestWorld World;
	// Creating the instance copies the tree. From here on, A and B are the templates, and CopyA
	// and CopyB are their counterparts.
	UTestLifecycleWidget* Widget = CreateWidget<UTestLifecycleWidget>(World.GetPlayerController(), Class);
	ASSERT_NE(Widget, nullptr);
	UWidget* CopyA = Widget->GetWidgetFromName(TEXT("A"));
	UWidget* CopyB = Widget->GetWidgetFromName(TEXT("B"));
	ASSERT_NE(CopyA, nullptr);
	ASSERT_NE(CopyB, nullptr);
	EXPECT_NE(CopyA, A);
	// A plain copy of the pointer would still lead to the template's B, so the reference must have
	// been moved to the copy.
	EXPECT_EQ(CopyA->GetToolTip(), CopyB);
	UWidgetNavigation* Navigation = CopyA->GetNavigation();
	ASSERT_NE(Navigation, nullptr);
	EXPECT_NE(Navigation, A->GetNavigation()) << "the copy has rules of its own";
	EXPECT_EQ(Navigation->Down.Rule, EUINavigationRule::Explicit);
	// The target sits one object deeper, so the redirect has to reach into the navigation rules
	// too.
	EXPECT_EQ(Navigation->Down.Widget.Get(), CopyB);
	// The redirect must work on the copy alone. Changing the template would make later instances
	// point into this one.
	EXPECT_EQ(A->GetNavigation()->Down.Widget.Get(), B) << "the template keeps its own target";
	UVerticalBoxSlot* CopySlot = Cast<UVerticalBoxSlot>(CopyB->Slot);
	ASSERT_NE(CopySlot, nullptr);
	EXPECT_NE(CopySlot, B->Slot.Get());
	EXPECT_EQ(CopySlot->GetPadding(), FMargin(4.f));
	// The copied slot belongs to the copied box, which is the root of this instance.
	EXPECT_EQ(CopySlot->Parent.Get(), Widget->GetRootWidget());
}

// Differs from the broken blueprint above, which still gets its class: with an unsuitable parent
// there is nothing to keep, so the load returns null.
TEST(WidgetBlueprint, AParentThatIsNoUserWidgetMakesNoClass)
{
	FScopedLogCapture Log;
	EXPECT_EQ(LoadClass<UUserWidget>(nullptr, TEXT("/Test/UMG/WBP_NotAWidget.WBP_NotAWidget_C")), nullptr);
	// The error appears in the log, so the capture has to be active before the class is loaded.
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("is not a UserWidget")));
}

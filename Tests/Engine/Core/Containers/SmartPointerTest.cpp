/*
 * Checks shared, weak and unique pointers by watching when objects die. FCounted keeps a static
 * count of live instances, and inner blocks bound the owners' lifetimes so the count can be read
 * right after the last owner goes. The shared pointer tests also cover conversions between base
 * and derived types, custom deleters and objects that hand out references to themselves.
 */
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

namespace SmartPointerTestPrivate
{
struct FCounted
{
	static inline int32 LiveCount = 0;
	int32 Value = 0;

	explicit FCounted(int32 InValue = 0) : Value(InValue) { ++LiveCount; }
	// Virtual because a TUniquePtr to FCounted below owns an FDerived and deletes it through the
	// base pointer.
	virtual ~FCounted() { --LiveCount; }
};

struct FDerived : FCounted
{
	using FCounted::FCounted;
	int32 Extra = 5;
};

class FWidget : public TSharedFromThis<FWidget>
{
public:
	virtual ~FWidget() = default;
};

class FButton : public FWidget
{
public:
	// AsShared yields the base type FWidget; SharedThis uses the type of this to return a
	// reference to FButton.
	TSharedRef<FButton> Self() { return SharedThis(this); }
};
}

TEST(SharedPointer, LastOwnerFreesAndWeakExpires)
{
	using namespace SmartPointerTestPrivate;
	TWeakPtr<FCounted> Weak;
	{
		TSharedRef<FDerived> Ref = MakeShared<FDerived>(3);
		TSharedPtr<FCounted> Base = Ref;
		Weak = Base;
		// Ref and Base share one count; the weak pointer isn't included in it.
		EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
		EXPECT_TRUE(Weak.IsValid());
		EXPECT_EQ(Weak.Pin()->Value, 3);

		TSharedPtr<FDerived> Back = StaticCastSharedPtr<FDerived>(Base);
		EXPECT_EQ(Back->Extra, 5);
		EXPECT_TRUE(Back == Ref);
		Base.Reset();
		EXPECT_FALSE(Base.IsValid());
		// Resetting Base drops one owner, but Ref and Back still hold the object.
		EXPECT_EQ(FCounted::LiveCount, 1);
	}
	EXPECT_EQ(FCounted::LiveCount, 0);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Weak.Pin().IsValid());
}

TEST(SharedPointer, MakeShareableAndCustomDeleter)
{
	using namespace SmartPointerTestPrivate;
	// Declared outside the block because the deleter writes to it when Custom is released at the
	// closing brace.
	int32 Deleted = 0;
	{
		TSharedPtr<FCounted> Plain = MakeShareable(new FCounted(1));
		// A custom deleter replaces the default delete, so it has to free the object itself. Only
		// this object uses it, hence Deleted ends at 1.
		TSharedRef<FCounted> Custom = MakeShareable(new FCounted(2), [&Deleted](FCounted* Object) { ++Deleted; delete Object; });
		TSharedPtr<FCounted> Null = MakeShareable<FCounted>(nullptr);
		EXPECT_FALSE(Null.IsValid());
		EXPECT_EQ(Plain.ToSharedRef()->Value, 1);
		TSharedRef<const FCounted> ConstRef = Custom;
		EXPECT_EQ(&ConstCastSharedRef<FCounted>(ConstRef).Get(), &Custom.Get());
	}
	EXPECT_EQ(Deleted, 1);
	EXPECT_EQ(FCounted::LiveCount, 0);
}

TEST(SharedPointer, SharedFromThisReturnsTheOwningReference)
{
	using namespace SmartPointerTestPrivate;
	TSharedRef<FButton> Button = MakeShared<FButton>();
	TSharedRef<FWidget> AsWidget = Button->AsShared();
	EXPECT_EQ(&AsWidget.Get(), static_cast<FWidget*>(&Button.Get()));
	EXPECT_TRUE(Button->Self() == Button);
	// Button and AsWidget are the two owners. The temporary returned by Self() has already
	// released its share.
	EXPECT_EQ(Button.GetSharedReferenceCount(), 2);
	TWeakPtr<FWidget> Weak = Button->AsWeak();
	EXPECT_TRUE(Weak.Pin() == AsWidget);
}

TEST(SharedPointerDeathTest, MisuseIsCheckFailure)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	using namespace SmartPointerTestPrivate;
	EXPECT_DEATH(
		{
			FButton Unowned;
			(void)Unowned.AsShared();
		},
		"Null shared reference");
	TSharedPtr<FCounted> Empty;
	EXPECT_DEATH((void)Empty.ToSharedRef(), "IsValid");
}

TEST(UniquePtr, OwnsMovesAndReleases)
{
	using namespace SmartPointerTestPrivate;
	{
		TUniquePtr<FCounted> Owner = MakeUnique<FDerived>(4);
		TUniquePtr<FCounted> Next = MoveTemp(Owner);
		EXPECT_FALSE(Owner.IsValid());
		EXPECT_EQ(Next->Value, 4);
		// Release gives up ownership without destroying the object, so Raw must be handed to an
		// owner again or it leaks.
		FCounted* Raw = Next.Release();
		EXPECT_FALSE(Next);
		Next.Reset(Raw);
		EXPECT_EQ(FCounted::LiveCount, 1);
		// Assigning null destroys the object at once, not at the end of the block.
		Next = nullptr;
		EXPECT_EQ(FCounted::LiveCount, 0);
		Next = MakeUnique<FCounted>(9);
	}
	EXPECT_EQ(FCounted::LiveCount, 0);

	TUniquePtr<int32[]> Array = MakeUnique<int32[]>(3);
	// MakeUnique value-initialises array elements, so the ints start at zero.
	EXPECT_EQ(Array[2], 0);
}

#pragma once

#include <cstddef>

#include <boost/container/small_vector.hpp>

/// A list that keeps up to `Room` entries within its owner and only a longer one in a block: for a record's short
/// lists, of which a save holds hundreds. It reads as a `std::vector`.
template <class Value, size_t Room>
using InlineList = boost::container::small_vector<Value, Room>;

/// An `InlineList` of any room, for code that fills or reads one without knowing it.
template <class Value>
using AnyInlineList = boost::container::small_vector_base<Value>;

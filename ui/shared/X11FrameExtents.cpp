#include "X11FrameExtents.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <thread>

namespace {

// The window manager answers within a few milliseconds; one that lets this pass has not understood the request.
constexpr std::chrono::milliseconds AnswerTimeout {200};
constexpr std::chrono::microseconds PollInterval {250};

// Owns a reply of libxcb, which hands them out from malloc.
template <typename Reply> struct FreeReply {
    void operator()(Reply* reply) const
    {
        std::free(reply);
    } // NOLINT(cppcoreguidelines-no-malloc): libxcb's own allocation
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply<Reply>>;

std::array<xcb_atom_t, 3> InternAtoms(xcb_connection_t* connection, const std::array<const char*, 3>& names)
{
    std::array<xcb_intern_atom_cookie_t, 3> cookies {};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, 3> atoms {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
    }
    return atoms;
}

ReplyPtr<xcb_get_property_reply_t> ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type, std::uint32_t longs)
{
    return ReplyPtr<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, longs), nullptr));
}

// Returns the 32-bit items of a property as read, none if it is missing or of another kind.
std::span<const std::uint32_t> Items(const xcb_get_property_reply_t* reply)
{
    if (reply == nullptr || reply->format != 32)
        return {};
    return {static_cast<const std::uint32_t*>(xcb_get_property_value(reply)), reply->value_len};
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported, xcb_atom_t hint)
{
    constexpr std::uint32_t MostHints = 1024;
    const auto reply = ReadProperty(connection, root, supported, XCB_ATOM_ATOM, MostHints);
    return std::ranges::any_of(Items(reply.get()), [hint](std::uint32_t atom) { return atom == hint; });
}

} // namespace

QMargins X11FrameExtents::Request(xcb_connection_t* connection, std::uint32_t window)
{
    const auto [supported, request, extents] =
        InternAtoms(connection, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry || request == XCB_ATOM_NONE || !Supports(connection, geometry->root, supported, request))
        return {};

    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(
                       &message)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast): xcb takes events as bytes
    xcb_flush(connection);

    // Qt reads this connection's events on a thread of its own, so the answer is watched for, not waited on.
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    do {
        const auto reply = ReadProperty(connection, window, extents, XCB_ATOM_CARDINAL, 4);
        const std::span<const std::uint32_t> sides = Items(reply.get());
        if (sides.size() == 4) // left, right, top, bottom
            return {static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3])};
        std::this_thread::sleep_for(PollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

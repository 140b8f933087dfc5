-- ardour7-lua session.lua create|reopen FOLDER

local step, folder = arg[1], arg[2]

local parameters = {
    { name = "Power", start = 1, changed = 0 },
    { name = "Phase", start = 0, changed = 1 },
    { name = "High pass", start = 0, changed = 1 },
    { name = "Gain", start = 0.5, changed = 0.75 },
    { name = "High Shelf Gain", start = 0.5, changed = 0.25 },
    { name = "Trim Gain", start = 0.5, changed = 0.125 },
}

local function expect (what, actual, expected)
    print (what .. ": " .. tostring (actual))
    assert (actual == expected, what .. " should be " .. tostring (expected))
end

-- Lets the engine run some blocks.
local function play ()
    ARDOUR.LuaAPI.usleep (300000)
end

local function expectPlugin (processor, whichValue)
    local insert = processor:to_insert ()
    local plugin = insert:plugin (0)

    expect ("name", plugin:name (), "Ostrel")
    expect ("maker", plugin:maker (), "Quillfen")
    expect ("inputs", plugin:get_info ().n_inputs:n_audio (), 2)
    expect ("outputs", plugin:get_info ().n_outputs:n_audio (), 2)
    expect ("latency", insert:signal_latency (), 32)

    expect ("parameters", plugin:parameter_count (), #parameters)

    for index, parameter in ipairs (parameters) do
        expect ("parameter " .. index, plugin:parameter_label (index - 1), parameter.name)
        expect (parameter.name, (ARDOUR.LuaAPI.get_processor_param (processor, index - 1)), parameter[whichValue])
    end
end

-- Ardour takes the plug-in for bypassed only if it has answered the opcode for that.
local function expectBypass (processor)
    local insert = processor:to_insert ()

    for _, isEnabled in ipairs { false, true } do
        insert:enable (isEnabled)
        play ()
        expect ("active", insert:active (), true)
        expect ("enabled", insert:enabled (), isEnabled)
    end
end

local function create ()
    local session = create_session (folder, "test", 48000)
    local track = session:new_audio_track (2, 2, nil, 1, "Track", ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, true):front ()

    local processor = ARDOUR.LuaAPI.new_plugin (session, "Ostrel", ARDOUR.PluginType.LXVST, "")
    assert (not processor:isnil (), "Ardour did not find the plug-in")
    expect ("result of adding it", track:add_processor_by_index (processor, 0, nil, true), 0)
    play ()
    expectPlugin (processor, "start")
    expectBypass (processor)

    for index, parameter in ipairs (parameters) do
        ARDOUR.LuaAPI.set_processor_param (processor, index - 1, parameter.changed)
    end

    play ()
    expect ("result of saving", session:save_state ("", false, false, false, false, false), 0)
end

local function reopen ()
    local session = load_session (folder, "test")
    play ()
    expectPlugin (session:route_by_name ("Track"):nth_plugin (0), "changed")
end

AudioEngine:set_backend ("None (Dummy)", "", "")

local steps = { create = create, reopen = reopen }
steps[step] ()

collectgarbage ()
close_session ()
print (step .. ": passed")
